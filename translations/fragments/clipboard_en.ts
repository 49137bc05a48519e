<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n entry(s) added.</source>
        <translation>
            <numerusform>%n entry added.</numerusform>
            <numerusform>%n entries added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n skipped: already in the category.</source>
        <translation>
            <numerusform>%n skipped: already in the category.</numerusform>
            <numerusform>%n skipped: already in the category.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n line(s) not recognised: neither a file nor a web address.</source>
        <translation>
            <numerusform>%n line not recognised: neither a file nor a web address.</numerusform>
            <numerusform>%n lines not recognised: neither a file nor a web address.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n category(s) added.</source>
        <translation>
            <numerusform>%n category added.</numerusform>
            <numerusform>%n categories added.</numerusform>
        </translation>
    </message>
</context>
</TS>
