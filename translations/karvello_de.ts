<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BarManager</name>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The name of the main toolbar.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Karvello</source>
        <translation>Info über Karvello</translation>
    </message>
    <message>
        <source>Karvello, Version %1</source>
        <translation>Karvello, Version %1</translation>
    </message>
    <message>
        <source>Written by the Karvello developers</source>
        <extracomment>The About box&apos;s lines have fixed widths: about as long as the English at most.</extracomment>
        <translation>Von den Karvello-Entwicklern</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Karvello developers</source>
        <translation>Copyright (C) 2026 Die Karvello-Entwickler</translation>
    </message>
    <message>
        <source>Distributed under the MIT License.</source>
        <translation>Verbreitet unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgNewLink</name>
    <message>
        <source>Add a hyperlink</source>
        <translation>Hyperlink hinzufügen</translation>
    </message>
    <message>
        <source>the hyperlink</source>
        <extracomment>The label over the field for the hyperlink&apos;s address.</extracomment>
        <translation>Der Hyperlink</translation>
    </message>
    <message>
        <source>Name for this hyperlink</source>
        <translation>Name für diesen Hyperlink</translation>
    </message>
</context>
<context>
    <name>CKVLListView</name>
    <message>
        <source>Authors of %1</source>
        <translation>Autoren von %1</translation>
    </message>
    <message>
        <source>%1-Editing authors</source>
        <extracomment>The title of the authors dialog; %1 is the library&apos;s name.</extracomment>
        <translation>%1-Autoren bearbeiten</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Beschreibung von %1</translation>
    </message>
    <message>
        <source>%1-Editing description</source>
        <extracomment>The title of the description dialog; %1 is the library&apos;s name.</extracomment>
        <translation>%1-Beschreibung bearbeiten</translation>
    </message>
</context>
<context>
    <name>CKarvelloApp</name>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a list of names or messages cut short.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Karvello files (*.kvl)</source>
        <extracomment>The file dialogs&apos; filter; the pattern stays as it is.</extracomment>
        <translation>Karvello-Dateien (*.kvl)</translation>
    </message>
    <message>
        <source>Automatic saving failed: no recovery copy could be written to %1.</source>
        <translation>Das automatische Speichern ist fehlgeschlagen: In %1 konnte keine Wiederherstellungskopie geschrieben werden.</translation>
    </message>
    <message>
        <source>Karvello did not close properly last time. Restore the libraries it saved automatically?

%1</source>
        <translation>Karvello wurde beim letzten Mal nicht ordnungsgemäß beendet. Sollen die automatisch gespeicherten Bibliotheken wiederhergestellt werden?

%1</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message numerus="yes">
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
    <name>CKarvelloDoc</name>
    <message>
        <source>
%1.
Kept: %2.</source>
        <translation>
%1.
Behalten: %2.</translation>
    </message>
    <message>
        <source>Karvello Files (*.kvl)</source>
        <translation>Karvello-Dateien (*.kvl)</translation>
    </message>
    <message>
        <source>Fold Duplicates</source>
        <extracomment>An undo step.</extracomment>
        <translation>Duplikate zusammenlegen</translation>
    </message>
    <message>
        <source>The library could not be saved to %1.
%2</source>
        <translation>Die Bibliothek konnte nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Only part of %1 was read (%2).
Saving replaces the whole file with that part; the rest of the file is lost.
Save anyway?</source>
        <extracomment>%2 says where and why the read stopped.</extracomment>
        <translation>Von %1 wurde nur ein Teil gelesen (%2).
Beim Speichern wird die ganze Datei durch diesen Teil ersetzt; der Rest der Datei geht verloren.
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was read or saved here.
Replace it with the library in this window?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit die Datei hier gelesen oder gespeichert wurde.
Möchten Sie die Datei durch die Bibliothek in diesem Fenster ersetzen?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program, and this window has unsaved changes.
Read it again, dropping them?</source>
        <translation>%1 wurde von einem anderen Programm geändert, und dieses Fenster enthält nicht gespeicherte Änderungen.
Möchten Sie die Datei erneut lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program.
Read it again?</source>
        <translation>%1 wurde von einem anderen Programm geändert.
Möchten Sie die Datei erneut lesen?</translation>
    </message>
    <message>
        <source>%1 was not merged: it could not be read whole.</source>
        <translation>%1 wurde nicht zusammengeführt: Die Datei konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>%1 was not merged: it could not be read whole (%2).</source>
        <translation>%1 wurde nicht zusammengeführt: Die Datei konnte nicht vollständig gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Merge</source>
        <extracomment>An undo step: merging what another program wrote to the file.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Merge Copy</source>
        <extracomment>An undo step: merging a conflicting copy of the library&apos;s file.</extracomment>
        <translation>Kopie zusammenführen</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CKarvelloView</name>
    <message>
        <source>Select your Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <extracomment>An undo step: the files picked together.</extracomment>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of categories in a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>1 added; it is also in %1</source>
        <translation>1 hinzugefügt; auch in %1 vorhanden</translation>
    </message>
    <message numerus="yes">
        <source>%n added; %1 of them also in %2</source>
        <extracomment>%n entries added to a category; %1 of them are also in the categories %2.</extracomment>
        <translation>
            <numerusform>%n hinzugefügt; %1 davon auch in %2 vorhanden</numerusform>
            <numerusform>%n hinzugefügt; %1 davon auch in %2 vorhanden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1(%2)-Add new hyperlink</source>
        <extracomment>The title of the hyperlink dialog: the library&apos;s name, (the category&apos;s name).</extracomment>
        <translation>%1(%2)-Neuen Hyperlink hinzufügen</translation>
    </message>
    <message>
        <source>Cannot rename this category: A category with the name you specified already exists. Specify a different name.</source>
        <translation>Diese Kategorie kann nicht umbenannt werden: Eine Kategorie mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>Untitled Library%1</source>
        <translation>Unbenannte Bibliothek%1</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>CAP</source>
        <extracomment>Status bar: Caps Lock is on.</extracomment>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar: Num Lock is on.</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <extracomment>Status bar: Scroll Lock is on.</extracomment>
        <translation>RF</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbars and Docking Windows</source>
        <translation>&amp;Symbolleisten und andockbare Fenster</translation>
    </message>
    <message>
        <source>&amp;Application Look</source>
        <translation>&amp;Anwendungsdarstellung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Default menu &gt; %1</source>
        <translation>Standardmenü &gt; %1</translation>
    </message>
    <message>
        <source>Karvello &gt; %1</source>
        <translation>Karvello &gt; %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Context menu &gt; Edit</source>
        <translation>Kontextmenü &gt; Bearbeiten</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Active Files</source>
        <extracomment>The button that lists the open documents beside the tabs.</extracomment>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <source>%1 - Karvello</source>
        <extracomment>The main window&apos;s caption: the active document&apos;s title, then the program&apos;s name.</extracomment>
        <translation>%1 - Karvello</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Aktiviert dieses Fenster</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>The title of the pane that finds entries.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Locations</source>
        <extracomment>The title of the pane that lists missing files and dead links.</extracomment>
        <translation>Speicherorte</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nothing moved: the cut is where it was.</source>
        <translation>Nichts verschoben: Das Ausgeschnittene ist schon hier.</translation>
    </message>
</context>
<context>
    <name>CommandToolBar</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tooltip: the command&apos;s tooltip, then its shortcut key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Add or Remove Buttons</source>
        <translation>Schaltflächen &amp;hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>Symbolleiste &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Reset to Default</source>
        <translation>Auf Standard &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <extracomment>A toolbar button&apos;s look: its picture only.</extracomment>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <extracomment>A toolbar button&apos;s look: its text only.</extracomment>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Image &amp;and Text</source>
        <translation>Bild &amp;und Text</translation>
    </message>
    <message>
        <source>Change Button I&amp;mage</source>
        <translation>Schaltflächenbild ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Own Image</source>
        <translation>&amp;Eigenes Bild</translation>
    </message>
    <message>
        <source>&amp;User Images</source>
        <translation>&amp;Benutzerbilder</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>&amp;Start Group</source>
        <translation>&amp;Gruppe beginnen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten an
Seitenansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckereinrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung und fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Strg+Y</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Wiederholt die zuletzt rückgängig gemachte Aktion
Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Auswahl in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Suchen...	Strg+F</translation>
    </message>
    <message>
        <source>Find entries of the active library
Find</source>
        <translation>Sucht Einträge in der aktiven Bibliothek
Suchen</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <extracomment>Shows or hides the pane that finds entries.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Show or hide the Find pane
Find</source>
        <translation>Blendet den Bereich „Suchen“ ein oder aus
Suchen</translation>
    </message>
    <message>
        <source>&amp;Locations</source>
        <translation>Speicher&amp;orte</translation>
    </message>
    <message>
        <source>Show or hide the Locations pane: missing files and dead links
Locations</source>
        <translation>Blendet den Bereich „Speicherorte“ ein oder aus: fehlende Dateien und tote Links
Speicherorte</translation>
    </message>
    <message>
        <source>&amp;Blue Style</source>
        <translation>&amp;Blauer Stil</translation>
    </message>
    <message>
        <source>B&amp;lack Style</source>
        <translation>&amp;Schwarzer Stil</translation>
    </message>
    <message>
        <source>&amp;Silver Style</source>
        <translation>S&amp;ilberner Stil</translation>
    </message>
    <message>
        <source>&amp;Aqua Style</source>
        <translation>&amp;Aqua-Stil</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Öffnet ein weiteres Fenster für das aktive Dokument
Neues Fenster</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Teilt das aktive Fenster in Bereiche
Teilen</translation>
    </message>
    <message>
        <source>&amp;Windows...</source>
        <translation>&amp;Fenster...</translation>
    </message>
    <message>
        <source>&amp;About Karvello...</source>
        <translation>&amp;Info über Karvello...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterbereich
Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterbereich
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Renames the library.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Add New Category</source>
        <translation>Neue Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Rename This Category</source>
        <translation>Diese Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Delete This Category</source>
        <translation>Diese Kategorie löschen</translation>
    </message>
    <message>
        <source>Add New File</source>
        <translation>Neue Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add a hyperlink</source>
        <translation>Hyperlink hinzufügen</translation>
    </message>
    <message>
        <source>Edit authors</source>
        <translation>Autoren bearbeiten</translation>
    </message>
    <message>
        <source>Edit Discreption</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes the entry.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
</context>
<context>
    <name>ConflictCopyBar</name>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>%1 is a conflicting copy of this library left by a sync program. Merge its changes into this library?</source>
        <translation>%1 ist eine Konfliktkopie dieser Bibliothek, die ein Synchronisierungsprogramm hinterlassen hat. Möchten Sie die Änderungen der Kopie mit dieser Bibliothek zusammenführen?</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>%1 was merged into this library (not saved yet). Move the copy to the trash?</source>
        <translation>%1 wurde mit dieser Bibliothek zusammengeführt (noch nicht gespeichert). Möchten Sie die Kopie in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>All Commands</source>
        <translation>Alle Befehle</translation>
    </message>
    <message>
        <source>Context Menus</source>
        <translation>Kontextmenüs</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Befehle</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>The page where the items of menus are arranged.</extracomment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>To add a command to a toolbar, select a category and drag the command out of this dialog box to a toolbar.</source>
        <translation>Um einer Symbolleiste einen Befehl hinzuzufügen, wählen Sie eine Kategorie aus und ziehen Sie den Befehl aus diesem Dialogfeld auf eine Symbolleiste.</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Resets the chosen toolbar to its first buttons.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Show text &amp;labels</source>
        <translation>Te&amp;xtbeschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Symbolleisten:</translation>
    </message>
    <message>
        <source>Toolbar name:</source>
        <translation>Name der Symbolleiste:</translation>
    </message>
    <message numerus="yes">
        <source>You can make at most %n toolbars of your own.</source>
        <translation>
            <numerusform>Sie können höchstens %n eigene Symbolleiste anlegen.</numerusform>
            <numerusform>Sie können höchstens %n eigene Symbolleisten anlegen.</numerusform>
        </translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Neue Symbolleiste</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <extracomment>The name proposed for a new toolbar of the user&apos;s.</extracomment>
        <translation>Benutzerdefiniert %1</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Symbolleiste umbenennen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &quot;%1&quot; toolbar?</source>
        <translation>Möchten Sie die Symbolleiste „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Zuweisen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Reset A&amp;ll</source>
        <translation>A&amp;lle zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the key assignments?</source>
        <translation>Möchten Sie die Tastenzuordnungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Current Keys:</source>
        <translation>Aktuelle Tasten:</translation>
    </message>
    <message>
        <source>Press New Shortcut Key:</source>
        <translation>Neue Tastenkombination drücken:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Assigned to: %1</source>
        <translation>Zugewiesen an: %1</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Add &amp;Separator</source>
        <translation>Trenn&amp;linie hinzufügen</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <extracomment>Resets the chosen menu to its first items.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <extracomment>Opens the chosen menu.</extracomment>
        <translation>Anzei&amp;gen</translation>
    </message>
    <message>
        <source>(None)</source>
        <extracomment>How menus open: without animation.</extracomment>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Slide</source>
        <extracomment>How menus open: sliding out.</extracomment>
        <translation>Gleiten</translation>
    </message>
    <message>
        <source>Fade</source>
        <extracomment>How menus open: fading in.</extracomment>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Menu s&amp;hadows</source>
        <translation>Menüsc&amp;hatten</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all the menus?</source>
        <translation>Möchten Sie wirklich alle Menüs zurücksetzen?</translation>
    </message>
    <message>
        <source>Menu a&amp;nimations:</source>
        <translation>Menüanimatio&amp;nen:</translation>
    </message>
    <message>
        <source>Menu:</source>
        <translation>Menü:</translation>
    </message>
    <message>
        <source>Drag commands from the Commands page onto the items to add them.</source>
        <translation>Ziehen Sie Befehle von der Registerkarte „Befehle“ auf die Menüeinträge, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>Al&amp;ways show full menus</source>
        <translation>&amp;Immer vollständige Menüs anzeigen</translation>
    </message>
    <message>
        <source>Show full menus after a &amp;short delay</source>
        <translation>&amp;Vollständige Menüs nach kurzer Verzögerung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Reset my usage data</source>
        <translation>Nutzungs&amp;daten zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Large icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <source>Show &amp;tooltips on toolbars</source>
        <translation>&amp;QuickInfo auf Symbolleisten anzeigen</translation>
    </message>
    <message>
        <source>Show shortcut &amp;keys in tooltips</source>
        <translation>Tasten&amp;kombinationen in QuickInfo anzeigen</translation>
    </message>
    <message>
        <source>This will delete the record of the commands you&apos;ve used in this application and restore the default set of visible commands to the menus and toolbars. It will not undo any explicit customizations. Are you sure you want to do this?</source>
        <translation>Hierdurch werden die Aufzeichnungen der Befehle gelöscht, die Sie in dieser Anwendung verwendet haben, und die standardmäßig sichtbaren Befehle in den Menüs und Symbolleisten werden wiederhergestellt. Ausdrücklich vorgenommene Anpassungen werden nicht rückgängig gemacht. Möchten Sie den Vorgang fortsetzen?</translation>
    </message>
    <message>
        <source>Personalized Menus and Toolbars</source>
        <translation>Personalisierte Menüs und Symbolleisten</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>The group of the remaining options.</extracomment>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <source>%n entry(s) added.</source>
        <translation>
            <numerusform>%n Eintrag hinzugefügt.</numerusform>
            <numerusform>%n Einträge hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: already in the category.</source>
        <translation>
            <numerusform>%n übersprungen: bereits in der Kategorie.</numerusform>
            <numerusform>%n übersprungen: bereits in der Kategorie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not recognised: neither a file nor a web address.</source>
        <translation>
            <numerusform>%n Zeile nicht erkannt: weder eine Datei noch eine Adresse.</numerusform>
            <numerusform>%n Zeilen nicht erkannt: weder eine Datei noch eine Adresse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) added.</source>
        <translation>
            <numerusform>%n Kategorie hinzugefügt.</numerusform>
            <numerusform>%n Kategorien hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n Eintrag verschoben.</numerusform>
            <numerusform>%n Einträge verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) moved.</source>
        <translation>
            <numerusform>%n Kategorie verschoben.</numerusform>
            <numerusform>%n Kategorien verschoben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>DuplicatesPanel</name>
    <message>
        <source>Compare contents</source>
        <translation>Inhalte vergleichen</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Diesen behalten</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>A button: folds the entries of a group of duplicates into one.</extracomment>
        <translation>Zusammenlegen</translation>
    </message>
    <message>
        <source>Not duplicates</source>
        <translation>Keine Duplikate</translation>
    </message>
    <message>
        <source>Fold all</source>
        <translation>Alle zusammenlegen</translation>
    </message>
    <message>
        <source>Also group different files with the same bytes</source>
        <translation>Auch verschiedene Dateien mit denselben Bytes gruppieren</translation>
    </message>
    <message>
        <source>Keep the selected entry: the group&apos;s others fold into it</source>
        <translation>Den ausgewählten Eintrag behalten: Die übrigen Einträge der Gruppe werden mit ihm zusammengelegt</translation>
    </message>
    <message>
        <source>Fold the group&apos;s other entries into the kept one and remove them</source>
        <translation>Die übrigen Einträge der Gruppe mit dem behaltenen zusammenlegen und entfernen</translation>
    </message>
    <message>
        <source>Do not show this group again for this library file</source>
        <translation>Diese Gruppe für diese Bibliotheksdatei nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Keine Duplikate.</translation>
    </message>
    <message numerus="yes">
        <source>%n groups of duplicates.</source>
        <translation>
            <numerusform>%n Gruppe von Duplikaten.</numerusform>
            <numerusform>%n Gruppen von Duplikaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not compared (cannot be read).</source>
        <translation>
            <numerusform>%n Datei nicht verglichen (nicht lesbar).</numerusform>
            <numerusform>%n Dateien nicht verglichen (nicht lesbar).</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups marked &quot;not duplicates&quot; are kept in this computer&apos;s settings, for this library file.</source>
        <translation>Als „Keine Duplikate“ markierte Gruppen werden für diese Bibliotheksdatei in den Einstellungen dieses Computers gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept: the others fold into it</source>
        <translation>Behalten: Die übrigen werden mit ihm zusammengelegt</translation>
    </message>
    <message>
        <source>Save the library to a file first: the marks are kept per file</source>
        <translation>Speichern Sie die Bibliothek zuerst in einer Datei: Die Markierungen werden je Datei gespeichert</translation>
    </message>
</context>
<context>
    <name>EntryDrops</name>
    <message>
        <source>Copy Category</source>
        <translation>Kategorie kopieren</translation>
    </message>
    <message>
        <source>Copy Entries</source>
        <translation>Einträge kopieren</translation>
    </message>
    <message>
        <source>Add Entries</source>
        <translation>Einträge hinzufügen</translation>
    </message>
</context>
<context>
    <name>EntryTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Discreption</source>
        <extracomment>The column of the entries&apos; descriptions (spelt so in English).</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>EntryTextDialog</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Edit authors</source>
        <translation>Autoren bearbeiten</translation>
    </message>
</context>
<context>
    <name>FindPane</name>
    <message>
        <source>Find entries by name, authors, description or location</source>
        <translation>Einträge nach Name, Autoren, Beschreibung oder Speicherort suchen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindResultsModel</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>LibraryEdit</name>
    <message>
        <source>Add Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ löschen</translation>
    </message>
    <message>
        <source>Delete Entry &quot;%1&quot;</source>
        <translation>Eintrag „%1“ löschen</translation>
    </message>
    <message>
        <source>Add Hyperlink &quot;%1&quot;</source>
        <translation>Hyperlink „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Add File &quot;%1&quot;</source>
        <translation>Datei „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Rename Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ umbenennen</translation>
    </message>
    <message>
        <source>Edit Authors of &quot;%1&quot;</source>
        <translation>Autoren von „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit Description of &quot;%1&quot;</source>
        <translation>Beschreibung von „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Relink &quot;%1&quot;</source>
        <translation>„%1“ neu verknüpfen</translation>
    </message>
    <message>
        <source>Rename Library &quot;%1&quot;</source>
        <translation>Bibliothek „%1“ umbenennen</translation>
    </message>
</context>
<context>
    <name>LibraryEdits</name>
    <message>
        <source>Move Entries</source>
        <translation>Einträge verschieben</translation>
    </message>
</context>
<context>
    <name>LibraryPrinter</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Discreption</source>
        <extracomment>The column of the entries&apos; descriptions (spelt so in English).</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read on after line %1 &quot;%2&quot;: %3</source>
        <translation>„%2“ kann nach Zeile %1 nicht weitergelesen werden: %3</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is marked as big-endian UTF-16</source>
        <translation>die Datei ist als UTF-16 Big-Endian gekennzeichnet</translation>
    </message>
    <message>
        <source>the file holds no whole character</source>
        <translation>die Datei enthält kein vollständiges Zeichen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the first line has no XML declaration</source>
        <translation>die erste Zeile enthält keine XML-Deklaration</translation>
    </message>
    <message>
        <source>the file has no library line</source>
        <translation>die Datei hat keine Bibliothekszeile</translation>
    </message>
    <message>
        <source>the second line has no library tag</source>
        <translation>die zweite Zeile enthält kein library-Tag</translation>
    </message>
    <message>
        <source>the library tag has no quoted name</source>
        <translation>das library-Tag hat keinen Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>das Ende der Datei</translation>
    </message>
    <message>
        <source>a line that is not a category line</source>
        <translation>eine Zeile, die keine Kategoriezeile ist</translation>
    </message>
    <message>
        <source>the category tag has no quoted name</source>
        <translation>das category-Tag hat keinen Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>no memory for a category</source>
        <translation>kein Speicher für eine Kategorie</translation>
    </message>
    <message>
        <source>a line that is neither an entry nor the end of the category</source>
        <translation>eine Zeile, die weder ein Eintrag noch das Ende der Kategorie ist</translation>
    </message>
    <message>
        <source>the file ends inside an entry</source>
        <translation>die Datei endet innerhalb eines Eintrags</translation>
    </message>
    <message>
        <source>the entry&apos;s name line has no &lt;name tag</source>
        <translation>die Namenszeile des Eintrags enthält kein &lt;name-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s artist line has no &lt;artist tag</source>
        <translation>die Autorenzeile des Eintrags enthält kein &lt;artist-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s description line has no &lt;discreption tag</source>
        <translation>die Beschreibungszeile des Eintrags enthält kein &lt;discreption-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s location line has no &lt;location tag</source>
        <translation>die Speicherortzeile des Eintrags enthält kein &lt;location-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s last line has no &lt;/file tag</source>
        <translation>die letzte Zeile des Eintrags enthält kein &lt;/file-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s name cannot be taken</source>
        <translation>der Name des Eintrags kann nicht übernommen werden</translation>
    </message>
    <message>
        <source>the entry has no location</source>
        <translation>der Eintrag hat keinen Speicherort</translation>
    </message>
    <message>
        <source>no memory for an entry</source>
        <translation>kein Speicher für einen Eintrag</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Parsing %1 failed.</source>
        <translation>Die Analyse von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There is insufficient memory.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message numerus="yes">
        <source>every line was read, but %n byte(s) at the end of the file made no whole character and were dropped</source>
        <translation>
            <numerusform>jede Zeile wurde gelesen, aber %n Byte am Ende der Datei ergab kein vollständiges Zeichen und wurde verworfen</numerusform>
            <numerusform>jede Zeile wurde gelesen, aber %n Bytes am Ende der Datei ergaben kein vollständiges Zeichen und wurden verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>reading stopped: %1</source>
        <translation>das Lesen endete: %1</translation>
    </message>
    <message>
        <source>not opened: %1</source>
        <translation>nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>reading stopped at line %1: %2</source>
        <translation>das Lesen endete in Zeile %1: %2</translation>
    </message>
    <message>
        <source>not opened at line %1: %2</source>
        <translation>nicht geöffnet, Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n byte(s) at the end of the file made no whole character and were dropped</source>
        <translation>
            <numerusform>%1; %n Byte am Ende der Datei ergab kein vollständiges Zeichen und wurde verworfen</numerusform>
            <numerusform>%1; %n Bytes am Ende der Datei ergaben kein vollständiges Zeichen und wurden verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>the library &quot;%1&quot; with %2 and %3</source>
        <translation>die Bibliothek „%1“ mit %2 und %3</translation>
    </message>
    <message numerus="yes">
        <source>%n category(s)</source>
        <extracomment>Stands after &quot;with&quot; in &quot;the library ... with %2 and %3&quot;.</extracomment>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <extracomment>Stands after &quot;with&quot; in &quot;the library ... with %2 and %3&quot;.</extracomment>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocationCheckRun</name>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>not checked: only http and https addresses are checked</source>
        <translation>nicht geprüft: Nur http- und https-Adressen werden geprüft</translation>
    </message>
    <message>
        <source>the module for web addresses is missing</source>
        <translation>das Modul für Webadressen fehlt</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a valid address</source>
        <translation>keine gültige Adresse</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>cannot connect</source>
        <translation>keine Verbindung möglich</translation>
    </message>
    <message>
        <source>TLS failure</source>
        <translation>TLS-Fehler</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 says why an address did not answer, %2 is the network&apos;s own account of it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>cannot be checked: %1</source>
        <extracomment>%1 is the system&apos;s reason why the file cannot be looked at.</extracomment>
        <translation>kann nicht geprüft werden: %1</translation>
    </message>
</context>
<context>
    <name>LocationsPane</name>
    <message>
        <source>Check</source>
        <extracomment>A button: checks the entries&apos; files and addresses.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Web addresses</source>
        <translation>Webadressen</translation>
    </message>
    <message>
        <source>Find in folder...</source>
        <translation>In Ordner suchen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find entries, in any categories, that are the same reference</source>
        <translation>Einträge in beliebigen Kategorien suchen, die auf dasselbe verweisen</translation>
    </message>
    <message>
        <source>Whole library</source>
        <translation>Ganze Bibliothek</translation>
    </message>
    <message>
        <source>Shown category</source>
        <translation>Angezeigte Kategorie</translation>
    </message>
    <message>
        <source>Also request every hyperlink&apos;s address</source>
        <translation>Auch die Adresse jedes Hyperlinks abrufen</translation>
    </message>
    <message>
        <source>Look for the missing files (those selected, or all) in a folder and relink them</source>
        <translation>Die fehlenden Dateien (die ausgewählten oder alle) in einem Ordner suchen und neu verknüpfen</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>A column: what the check found at the entry&apos;s location.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>No category is shown: click one in the tree.</source>
        <translation>Es wird keine Kategorie angezeigt: Klicken Sie im Baum auf eine Kategorie.</translation>
    </message>
    <message>
        <source>The library was read again: check it again.</source>
        <translation>Die Bibliothek wurde erneut gelesen: Prüfen Sie sie erneut.</translation>
    </message>
    <message>
        <source>address changed since the check</source>
        <translation>Adresse seit der Prüfung geändert</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %1 of %n entries.</source>
        <translation>
            <numerusform>Abgebrochen nach %1 von %n Eintrag.</numerusform>
            <numerusform>Abgebrochen nach %1 von %n Einträgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the entries checked.</extracomment>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the files missing.</extracomment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hyperlinks</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the hyperlinks that failed.</extracomment>
        <translation>
            <numerusform>%n Hyperlink</numerusform>
            <numerusform>%n Hyperlinks</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 checked: %2 missing, %3 failed, %4 not checked.</source>
        <translation>%1 geprüft: %2 fehlend, %3 fehlgeschlagen, %4 nicht geprüft.</translation>
    </message>
    <message>
        <source>%1 checked: %2 missing, %3 failed.</source>
        <translation>%1 geprüft: %2 fehlend, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Find in Folder</source>
        <translation>In Ordner suchen</translation>
    </message>
    <message>
        <source>Matching the files found...</source>
        <translation>Die gefundenen Dateien werden zugeordnet...</translation>
    </message>
    <message>
        <source>Searching %1...</source>
        <translation>%1 wird durchsucht...</translation>
    </message>
    <message>
        <source>Search cancelled.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot search %1: %2.</source>
        <translation>%1 kann nicht durchsucht werden: %2.</translation>
    </message>
    <message>
        <source>Relink</source>
        <extracomment>An undo step: relinking entries to the files found.</extracomment>
        <translation>Neu verknüpfen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries relinked.</source>
        <translation>
            <numerusform>%n Eintrag neu verknüpft.</numerusform>
            <numerusform>%n Einträge neu verknüpft.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeConflictsDialog</name>
    <message>
        <source>library name</source>
        <translation>Name der Bibliothek</translation>
    </message>
    <message>
        <source>category name</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <source>authors</source>
        <translation>Autoren</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Merge Conflicts</source>
        <translation>Konflikte beim Zusammenführen</translation>
    </message>
    <message>
        <source>These fields were changed both in this window and in %1.
Choose the value to keep:</source>
        <translation>Diese Felder wurden sowohl in diesem Fenster als auch in %1 geändert.
Wählen Sie den Wert, der erhalten bleiben soll:</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Keep theirs</source>
        <translation>Deren behalten</translation>
    </message>
    <message>
        <source>Keep Mine for All</source>
        <translation>Meine für alle behalten</translation>
    </message>
    <message>
        <source>Keep Theirs for All</source>
        <translation>Deren für alle behalten</translation>
    </message>
    <message>
        <source>Merge</source>
        <extracomment>The button that merges with the values chosen.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Library</source>
        <extracomment>A record of a merge conflict: the library itself (its name).</extracomment>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A record of a merge conflict: %1 is a category, %2 an entry of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PersonalMenus</name>
    <message>
        <source>Expand</source>
        <extracomment>Shows a menu&apos;s items that personalised menus leave out.</extracomment>
        <translation>Erweitern</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QtLinkChecker</name>
    <message>
        <source>not a web address</source>
        <translation>keine Webadresse</translation>
    </message>
    <message>
        <source>redirected away from the web</source>
        <translation>an eine Adresse außerhalb des Webs umgeleitet</translation>
    </message>
</context>
<context>
    <name>RelinkDialog</name>
    <message>
        <source>Find in Folder</source>
        <translation>In Ordner suchen</translation>
    </message>
    <message numerus="yes">
        <source>Files found in %1 for %2 of %n missing entries. Ticked entries are relinked to their new folder.</source>
        <extracomment>%1 is a folder, %2 the number of the %n entries found there.</extracomment>
        <translation>
            <numerusform>In %1 wurden Dateien für %2 von %n fehlenden Eintrag gefunden. Aktivierte Einträge werden mit ihrem neuen Ordner neu verknüpft.</numerusform>
            <numerusform>In %1 wurden Dateien für %2 von %n fehlenden Einträgen gefunden. Aktivierte Einträge werden mit ihrem neuen Ordner neu verknüpft.</numerusform>
        </translation>
    </message>
    <message>
        <source>The search stopped at its limit: choose a folder closer to the files to find more.</source>
        <translation>Die Suche hat ihre Grenze erreicht: Wählen Sie einen Ordner näher bei den Dateien, um mehr zu finden.</translation>
    </message>
    <message>
        <source>Relink</source>
        <extracomment>The button that relinks the ticked entries.</extracomment>
        <translation>Neu verknüpfen</translation>
    </message>
</context>
<context>
    <name>RelinkTableModel</name>
    <message numerus="yes">
        <source>found in %n places</source>
        <translation>
            <numerusform>an %n Ort gefunden</numerusform>
            <numerusform>an %n Orten gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Old folder</source>
        <translation>Alter Ordner</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>SavingText</name>
    <message>
        <source>cannot save: no file name was given</source>
        <translation>kann nicht gespeichert werden: Es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>cannot save to &quot;%1&quot;: the path names a folder, not a file</source>
        <translation>kann nicht unter „%1“ gespeichert werden: Der Pfad bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>cannot save to &quot;%1&quot;: it is a folder</source>
        <translation>kann nicht unter „%1“ gespeichert werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot replace &quot;%1&quot;: not a regular file</source>
        <translation>„%1“ kann nicht ersetzt werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: the file is read-only</source>
        <translation>„%1“ kann nicht geschrieben werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: the file is write-protected</source>
        <translation>„%1“ kann nicht geschrieben werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Neben „%1“ kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot keep the permissions of &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Die Zugriffsrechte von „%1“ können nicht beibehalten werden: %2</translation>
    </message>
    <message>
        <source>cannot replace &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: out of memory</source>
        <translation>„%1“ kann nicht geschrieben werden: nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>Seams</name>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>There is no program to open &apos;%1&apos;.</source>
        <translation>Es gibt kein Programm zum Öffnen von „%1“.</translation>
    </message>
    <message>
        <source>Cannot find &apos;%1&apos;. Make sure the name is correct, and then try again.</source>
        <translation>„%1“ kann nicht gefunden werden. Stellen Sie sicher, dass der Name richtig ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: %1 is the change that would be undone.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: %1 is the change that would be redone.</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>WindowsDialog</name>
    <message>
        <source>Windows</source>
        <extracomment>The dialog that lists the document windows.</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Select &amp;window:</source>
        <translation>&amp;Fenster auswählen:</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close Window(s)</source>
        <translation>Fenster s&amp;chließen</translation>
    </message>
    <message>
        <source>Casca&amp;de</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Tabs</source>
        <extracomment>Shows the document windows as tabs again.</extracomment>
        <translation>&amp;Registerkarten</translation>
    </message>
</context>
</TS>
