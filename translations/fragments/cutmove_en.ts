<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ClipboardCommands</name>
    <message numerus="yes">
        <location filename="../../src/views/ClipboardCommands.cpp" line="210"/>
        <source>%n category(s) moved.</source>
        <translation>
            <numerusform>%n category moved.</numerusform>
            <numerusform>%n categories moved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/ClipboardCommands.cpp" line="235"/>
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n entry moved.</numerusform>
            <numerusform>%n entries moved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/ClipboardCommands.cpp" line="237"/>
        <source>%n skipped: already in the category; left where they were.</source>
        <translation>
            <numerusform>%n skipped: already in the category; left where it was.</numerusform>
            <numerusform>%n skipped: already in the category; left where they were.</numerusform>
        </translation>
    </message>
</context>
</TS>
