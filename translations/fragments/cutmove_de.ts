<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClipboardCommands</name>
    <message>
        <location filename="../../src/views/ClipboardCommands.cpp" line="191"/>
        <source>Nothing moved: the cut is where it was.</source>
        <translation>Nichts verschoben: Das Ausgeschnittene ist schon hier.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/ClipboardCommands.cpp" line="210"/>
        <source>%n category(s) moved.</source>
        <translation>
            <numerusform>%n Kategorie verschoben.</numerusform>
            <numerusform>%n Kategorien verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/ClipboardCommands.cpp" line="235"/>
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n Eintrag verschoben.</numerusform>
            <numerusform>%n Einträge verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/ClipboardCommands.cpp" line="237"/>
        <source>%n skipped: already in the category; left where they were.</source>
        <translation>
            <numerusform>%n übersprungen: bereits in der Kategorie; an der alten Stelle belassen.</numerusform>
            <numerusform>%n übersprungen: bereits in der Kategorie; an der alten Stelle belassen.</numerusform>
        </translation>
    </message>
</context>
</TS>
