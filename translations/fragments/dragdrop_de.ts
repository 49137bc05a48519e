<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp" line="37"/>
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n Eintrag verschoben.</numerusform>
            <numerusform>%n Einträge verschoben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDrops</name>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="191"/>
        <source>Copy Category</source>
        <translation>Kategorie kopieren</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="199"/>
        <source>Copy Entries</source>
        <translation>Einträge kopieren</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="200"/>
        <source>Add Entries</source>
        <translation>Einträge hinzufügen</translation>
    </message>
</context>
</TS>
