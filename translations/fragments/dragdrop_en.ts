<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n entry moved.</numerusform>
            <numerusform>%n entries moved.</numerusform>
        </translation>
    </message>
</context>
</TS>
