<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>LibraryReading</name>
    <message numerus="yes">
        <source>every line was read, but %n byte(s) at the end of the file made no whole character and were dropped</source>
        <translation>
            <numerusform>every line was read, but %n byte at the end of the file made no whole character and was dropped</numerusform>
            <numerusform>every line was read, but %n bytes at the end of the file made no whole character and were dropped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n byte(s) at the end of the file made no whole character and were dropped</source>
        <translation>
            <numerusform>%1; %n byte at the end of the file made no whole character and was dropped</numerusform>
            <numerusform>%1; %n bytes at the end of the file made no whole character and were dropped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s)</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
</TS>
