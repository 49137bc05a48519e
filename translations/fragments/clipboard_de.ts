<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClipboardCommands</name>
    <message>
        <location filename="../../src/views/ClipboardCommands.cpp" line="135"/>
        <location filename="../../src/views/ClipboardCommands.cpp" line="142"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../../src/views/ClipboardCommands.cpp" line="161"/>
        <location filename="../../src/views/ClipboardCommands.cpp" line="173"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n entry(s) added.</source>
        <translation>
            <numerusform>%n Eintrag hinzugefügt.</numerusform>
            <numerusform>%n Einträge hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n skipped: already in the category.</source>
        <translation>
            <numerusform>%n übersprungen: bereits in der Kategorie.</numerusform>
            <numerusform>%n übersprungen: bereits in der Kategorie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n line(s) not recognised: neither a file nor a web address.</source>
        <translation>
            <numerusform>%n Zeile nicht erkannt: weder eine Datei noch eine Adresse.</numerusform>
            <numerusform>%n Zeilen nicht erkannt: weder eine Datei noch eine Adresse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp"/>
        <source>%n category(s) added.</source>
        <translation>
            <numerusform>%n Kategorie hinzugefügt.</numerusform>
            <numerusform>%n Kategorien hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEdits</name>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="240"/>
        <source>Move Entries</source>
        <translation>Einträge verschieben</translation>
    </message>
</context>
</TS>
