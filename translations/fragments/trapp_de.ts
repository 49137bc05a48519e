<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BarManager</name>
    <message>
        <location filename="../../src/app/BarManager.cpp" line="101"/>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location filename="../../src/app/BarManager.cpp" line="124"/>
        <source>Standard</source>
        <extracomment>The name of the main toolbar.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../src/app/BarManager.cpp" line="132"/>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../../src/app/CAboutDlg.cpp" line="36"/>
        <source>About Karvello</source>
        <translation>Info über Karvello</translation>
    </message>
    <message>
        <location filename="../../src/app/CAboutDlg.cpp" line="50"/>
        <source>Karvello, Version %1</source>
        <translation>Karvello, Version %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CAboutDlg.cpp" line="52"/>
        <source>Written by the Karvello developers</source>
        <extracomment>The About box&apos;s lines have fixed widths: about as long as the English at most.</extracomment>
        <translation>Von den Karvello-Entwicklern</translation>
    </message>
    <message>
        <location filename="../../src/app/CAboutDlg.cpp" line="53"/>
        <source>Copyright (C) 2026 The Karvello developers</source>
        <translation>Copyright (C) 2026 Die Karvello-Entwickler</translation>
    </message>
    <message>
        <location filename="../../src/app/CAboutDlg.cpp" line="54"/>
        <source>Distributed under the MIT License.</source>
        <translation>Verbreitet unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <location filename="../../src/app/CAboutDlg.cpp" line="63"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CKarvelloApp</name>
    <message numerus="yes">
        <location filename="../../src/app/CKarvelloApp.cpp" line="64"/>
        <source>and %n more</source>
        <extracomment>Ends a list of names or messages cut short.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/CKarvelloApp.cpp" line="123"/>
        <source>Karvello files (*.kvl)</source>
        <extracomment>The file dialogs&apos; filter; the pattern stays as it is.</extracomment>
        <translation>Karvello-Dateien (*.kvl)</translation>
    </message>
    <message>
        <location filename="../../src/app/CKarvelloApp.cpp" line="247"/>
        <source>Automatic saving failed: no recovery copy could be written to %1.</source>
        <translation>Das automatische Speichern ist fehlgeschlagen: In %1 konnte keine Wiederherstellungskopie geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/app/CKarvelloApp.cpp" line="260"/>
        <source>Karvello did not close properly last time. Restore the libraries it saved automatically?

%1</source>
        <translation>Karvello wurde beim letzten Mal nicht ordnungsgemäß beendet. Sollen die automatisch gespeicherten Bibliotheken wiederhergestellt werden?

%1</translation>
    </message>
    <message>
        <location filename="../../src/app/CKarvelloApp.cpp" line="322"/>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/CKarvelloApp.cpp" line="330"/>
        <source>%n of the %1 files handed over could not be opened.

%2</source>
        <extracomment>%n files of the %1 that a later start of the program handed over; %2 lists what was said of each.</extracomment>
        <translation>
            <numerusform>%n der %1 übergebenen Dateien konnte nicht geöffnet werden.

%2</numerusform>
            <numerusform>%n der %1 übergebenen Dateien konnten nicht geöffnet werden.

%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="55"/>
        <source>CAP</source>
        <extracomment>Status bar: Caps Lock is on.</extracomment>
        <translation>UF</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="57"/>
        <source>NUM</source>
        <extracomment>Status bar: Num Lock is on.</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="59"/>
        <source>SCRL</source>
        <extracomment>Status bar: Scroll Lock is on.</extracomment>
        <translation>RF</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="175"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="176"/>
        <source>&amp;Toolbars and Docking Windows</source>
        <translation>&amp;Symbolleisten und andockbare Fenster</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="178"/>
        <source>&amp;Application Look</source>
        <translation>&amp;Anwendungsdarstellung</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="190"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="192"/>
        <location filename="../../src/app/CMainFrame.cpp" line="198"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="194"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="199"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="211"/>
        <source>Default menu &gt; %1</source>
        <translation>Standardmenü &gt; %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="212"/>
        <source>Karvello &gt; %1</source>
        <translation>Karvello &gt; %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="222"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="225"/>
        <source>Context menu &gt; Edit</source>
        <translation>Kontextmenü &gt; Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="230"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="257"/>
        <source>Active Files</source>
        <extracomment>The button that lists the open documents beside the tabs.</extracomment>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="321"/>
        <source>%1 - Karvello</source>
        <extracomment>The main window&apos;s caption: the active document&apos;s title, then the program&apos;s name.</extracomment>
        <translation>%1 - Karvello</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFrame.cpp" line="379"/>
        <source>Activate this window</source>
        <translation>Aktiviert dieses Fenster</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFramePanes.cpp" line="38"/>
        <source>Find</source>
        <extracomment>The title of the pane that finds entries.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../src/app/CMainFramePanes.cpp" line="43"/>
        <source>Locations</source>
        <extracomment>The title of the pane that lists missing files and dead links.</extracomment>
        <translation>Speicherorte</translation>
    </message>
</context>
<context>
    <name>CommandToolBar</name>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="63"/>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tooltip: the command&apos;s tooltip, then its shortcut key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="255"/>
        <source>&amp;Add or Remove Buttons</source>
        <translation>Schaltflächen &amp;hinzufügen oder entfernen</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="267"/>
        <source>&amp;Reset Toolbar</source>
        <translation>Symbolleiste &amp;zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="527"/>
        <source>&amp;Reset to Default</source>
        <translation>Auf Standard &amp;zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="529"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="538"/>
        <source>&amp;Image</source>
        <extracomment>A toolbar button&apos;s look: its picture only.</extracomment>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="540"/>
        <source>&amp;Text</source>
        <extracomment>A toolbar button&apos;s look: its text only.</extracomment>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="541"/>
        <source>Image &amp;and Text</source>
        <translation>Bild &amp;und Text</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="553"/>
        <source>Change Button &amp;Image</source>
        <translation>Schaltflächenbild ä&amp;ndern</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="554"/>
        <source>&amp;Own Image</source>
        <translation>&amp;Eigenes Bild</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="572"/>
        <source>&amp;User Images</source>
        <translation>&amp;Benutzerbilder</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="574"/>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CommandToolBar.cpp" line="584"/>
        <source>&amp;Start Group</source>
        <translation>&amp;Gruppe beginnen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../../src/app/Commands.cpp" line="27"/>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="28"/>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="30"/>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="31"/>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="33"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="34"/>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="35"/>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="36"/>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="38"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="39"/>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="40"/>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="41"/>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="43"/>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="44"/>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten an
Seitenansicht</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="45"/>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="46"/>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckereinrichtung</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="47"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="48"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung und fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="49"/>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="50"/>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="52"/>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Strg+Y</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="53"/>
        <source>Redo the previously undone action
Redo</source>
        <translation>Wiederholt die zuletzt rückgängig gemachte Aktion
Wiederholen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="55"/>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="56"/>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="58"/>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="59"/>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Auswahl in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="61"/>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="62"/>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="64"/>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Suchen...	Strg+F</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="65"/>
        <source>Find entries of the active library
Find</source>
        <translation>Sucht Einträge in der aktiven Bibliothek
Suchen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="67"/>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="68"/>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="69"/>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="71"/>
        <source>&amp;Find</source>
        <extracomment>Shows or hides the pane that finds entries.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="72"/>
        <source>Show or hide the Find pane
Find</source>
        <translation>Blendet den Bereich „Suchen“ ein oder aus
Suchen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="73"/>
        <source>&amp;Locations</source>
        <translation>Speicher&amp;orte</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="74"/>
        <source>Show or hide the Locations pane: missing files and dead links
Locations</source>
        <translation>Blendet den Bereich „Speicherorte“ ein oder aus: fehlende Dateien und tote Links
Speicherorte</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="85"/>
        <source>&amp;Blue Style</source>
        <translation>&amp;Blauer Stil</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="87"/>
        <source>B&amp;lack Style</source>
        <translation>&amp;Schwarzer Stil</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="89"/>
        <source>&amp;Silver Style</source>
        <translation>S&amp;ilberner Stil</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="91"/>
        <source>&amp;Aqua Style</source>
        <translation>&amp;Aqua-Stil</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="92"/>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="93"/>
        <source>Open another window for the active document
New Window</source>
        <translation>Öffnet ein weiteres Fenster für das aktive Dokument
Neues Fenster</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="94"/>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="95"/>
        <source>Split the active window into panes
Split</source>
        <translation>Teilt das aktive Fenster in Bereiche
Teilen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="96"/>
        <source>&amp;Windows...</source>
        <translation>&amp;Fenster...</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="97"/>
        <source>&amp;About Karvello...</source>
        <translation>&amp;Info über Karvello...</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="98"/>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="100"/>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="101"/>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterbereich
Nächster Bereich</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="103"/>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="104"/>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterbereich
Vorheriger Bereich</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="108"/>
        <source>Rename</source>
        <extracomment>Renames the library.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="109"/>
        <source>Add New Category</source>
        <translation>Neue Kategorie hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="111"/>
        <source>Rename This Category</source>
        <translation>Diese Kategorie umbenennen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="113"/>
        <source>Delete This Category</source>
        <translation>Diese Kategorie löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="114"/>
        <source>Add New File</source>
        <translation>Neue Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="115"/>
        <source>Add a hyperlink</source>
        <translation>Hyperlink hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="116"/>
        <source>Edit authors</source>
        <translation>Autoren bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="118"/>
        <source>Edit Discreption</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="120"/>
        <source>Delete</source>
        <extracomment>Deletes the entry.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="132"/>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <location filename="../../src/app/Commands.cpp" line="137"/>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="116"/>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="129"/>
        <source>All Commands</source>
        <translation>Alle Befehle</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="135"/>
        <source>Context Menus</source>
        <translation>Kontextmenüs</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="138"/>
        <source>&amp;Commands</source>
        <translation>&amp;Befehle</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="139"/>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="140"/>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="142"/>
        <source>&amp;Menu</source>
        <extracomment>The page where the items of menus are arranged.</extracomment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="143"/>
        <source>&amp;Options</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="185"/>
        <source>To add a command to a toolbar, select a category and drag the command out of this dialog box to a toolbar.</source>
        <translation>Um einer Symbolleiste einen Befehl hinzuzufügen, wählen Sie eine Kategorie aus und ziehen Sie den Befehl aus diesem Dialogfeld auf eine Symbolleiste.</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="188"/>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="189"/>
        <location filename="../../src/app/CustomizeDialog.cpp" line="395"/>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="214"/>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="215"/>
        <source>Rena&amp;me...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="216"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="218"/>
        <source>&amp;Reset</source>
        <extracomment>Resets the chosen toolbar to its first buttons.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="219"/>
        <location filename="../../src/app/CustomizeDialog.cpp" line="520"/>
        <source>Reset &amp;All</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="220"/>
        <source>Show text &amp;labels</source>
        <translation>Te&amp;xtbeschriftungen anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="248"/>
        <source>Toolbars:</source>
        <translation>Symbolleisten:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="304"/>
        <source>Toolbar name:</source>
        <translation>Name der Symbolleiste:</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/CustomizeDialog.cpp" line="317"/>
        <source>You can make at most %n toolbars of your own.</source>
        <translation>
            <numerusform>Sie können höchstens %n eigene Symbolleiste anlegen.</numerusform>
            <numerusform>Sie können höchstens %n eigene Symbolleisten anlegen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="321"/>
        <source>New Toolbar</source>
        <translation>Neue Symbolleiste</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="323"/>
        <source>Custom %1</source>
        <extracomment>The name proposed for a new toolbar of the user&apos;s.</extracomment>
        <translation>Benutzerdefiniert %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="333"/>
        <source>Rename Toolbar</source>
        <translation>Symbolleiste umbenennen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="343"/>
        <source>Are you sure you want to delete the &quot;%1&quot; toolbar?</source>
        <translation>Möchten Sie die Symbolleiste „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="364"/>
        <source>&amp;Assign</source>
        <translation>&amp;Zuweisen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="365"/>
        <location filename="../../src/app/CustomizeDialog.cpp" line="516"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="366"/>
        <source>Reset A&amp;ll</source>
        <translation>A&amp;lle zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="385"/>
        <source>Are you sure you want to reset the key assignments?</source>
        <translation>Möchten Sie die Tastenzuordnungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="393"/>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="398"/>
        <source>Current Keys:</source>
        <translation>Aktuelle Tasten:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="400"/>
        <source>Press New Shortcut Key:</source>
        <translation>Neue Tastenkombination drücken:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="414"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="456"/>
        <source>Assigned to: %1</source>
        <translation>Zugewiesen an: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="514"/>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="515"/>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="517"/>
        <source>Add &amp;Separator</source>
        <translation>Trenn&amp;linie hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="519"/>
        <source>R&amp;eset</source>
        <extracomment>Resets the chosen menu to its first items.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="522"/>
        <source>S&amp;how</source>
        <extracomment>Opens the chosen menu.</extracomment>
        <translation>Anzei&amp;gen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="525"/>
        <source>(None)</source>
        <extracomment>How menus open: without animation.</extracomment>
        <translation>(Keine)</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="527"/>
        <source>Slide</source>
        <extracomment>How menus open: sliding out.</extracomment>
        <translation>Gleiten</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="529"/>
        <source>Fade</source>
        <extracomment>How menus open: fading in.</extracomment>
        <translation>Einblenden</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="531"/>
        <source>Menu s&amp;hadows</source>
        <translation>Menüsc&amp;hatten</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="554"/>
        <source>Are you sure you want to reset all the menus?</source>
        <translation>Möchten Sie wirklich alle Menüs zurücksetzen?</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="573"/>
        <source>Menu a&amp;nimations:</source>
        <translation>Menüanimatio&amp;nen:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="580"/>
        <source>Menu:</source>
        <translation>Menü:</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="582"/>
        <source>Drag commands from the Commands page onto the items to add them.</source>
        <translation>Ziehen Sie Befehle von der Registerkarte „Befehle“ auf die Menüeinträge, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="639"/>
        <source>Al&amp;ways show full menus</source>
        <translation>&amp;Immer vollständige Menüs anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="640"/>
        <source>Show full menus after a &amp;short delay</source>
        <translation>&amp;Vollständige Menüs nach kurzer Verzögerung anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="641"/>
        <source>&amp;Reset my usage data</source>
        <translation>Nutzungs&amp;daten zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="642"/>
        <source>&amp;Large icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="643"/>
        <source>Show &amp;tooltips on toolbars</source>
        <translation>&amp;QuickInfo auf Symbolleisten anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="644"/>
        <source>Show shortcut &amp;keys in tooltips</source>
        <translation>Tasten&amp;kombinationen in QuickInfo anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="661"/>
        <source>This will delete the record of the commands you&apos;ve used in this application and restore the default set of visible commands to the menus and toolbars. It will not undo any explicit customizations. Are you sure you want to do this?</source>
        <translation>Hierdurch werden die Aufzeichnungen der Befehle gelöscht, die Sie in dieser Anwendung verwendet haben, und die standardmäßig sichtbaren Befehle in den Menüs und Symbolleisten werden wiederhergestellt. Ausdrücklich vorgenommene Anpassungen werden nicht rückgängig gemacht. Möchten Sie den Vorgang fortsetzen?</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="681"/>
        <source>Personalized Menus and Toolbars</source>
        <translation>Personalisierte Menüs und Symbolleisten</translation>
    </message>
    <message>
        <location filename="../../src/app/CustomizeDialog.cpp" line="690"/>
        <source>Other</source>
        <extracomment>The group of the remaining options.</extracomment>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>PersonalMenus</name>
    <message>
        <location filename="../../src/app/PersonalMenus.cpp" line="80"/>
        <source>Expand</source>
        <extracomment>Shows a menu&apos;s items that personalised menus leave out.</extracomment>
        <translation>Erweitern</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <location filename="../../src/app/UndoCommands.cpp" line="52"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/app/UndoCommands.cpp" line="54"/>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: %1 is the change that would be undone.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/UndoCommands.cpp" line="55"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location filename="../../src/app/UndoCommands.cpp" line="57"/>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: %1 is the change that would be redone.</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>WindowsDialog</name>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="25"/>
        <source>Windows</source>
        <extracomment>The dialog that lists the document windows.</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="29"/>
        <source>Select &amp;window:</source>
        <translation>&amp;Fenster auswählen:</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="38"/>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="39"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="40"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="41"/>
        <source>&amp;Close Window(s)</source>
        <translation>Fenster s&amp;chließen</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="43"/>
        <source>Casca&amp;de</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="44"/>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="45"/>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="47"/>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <location filename="../../src/app/WindowsDialog.cpp" line="49"/>
        <source>&amp;Tabs</source>
        <extracomment>Shows the document windows as tabs again.</extracomment>
        <translation>&amp;Registerkarten</translation>
    </message>
</context>
</TS>
