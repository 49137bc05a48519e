<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDlgNewLink</name>
    <message>
        <location filename="../../src/dialogs/CDlgNewLink.cpp" line="5"/>
        <source>Add a hyperlink</source>
        <translation>Hyperlink hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CDlgNewLink.cpp" line="13"/>
        <source>the hyperlink</source>
        <extracomment>The label over the field for the hyperlink&apos;s address.</extracomment>
        <translation>Der Hyperlink</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CDlgNewLink.cpp" line="15"/>
        <source>Name for this hyperlink</source>
        <translation>Name für diesen Hyperlink</translation>
    </message>
</context>
<context>
    <name>CKVLListView</name>
    <message>
        <location filename="../../src/views/CKVLListView.cpp" line="24"/>
        <source>Authors of %1</source>
        <translation>Autoren von %1</translation>
    </message>
    <message>
        <location filename="../../src/views/CKVLListView.cpp" line="26"/>
        <source>%1-Editing authors</source>
        <extracomment>The title of the authors dialog; %1 is the library&apos;s name.</extracomment>
        <translation>%1-Autoren bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/views/CKVLListView.cpp" line="28"/>
        <source>Description of %1</source>
        <translation>Beschreibung von %1</translation>
    </message>
    <message>
        <location filename="../../src/views/CKVLListView.cpp" line="30"/>
        <source>%1-Editing description</source>
        <extracomment>The title of the description dialog; %1 is the library&apos;s name.</extracomment>
        <translation>%1-Beschreibung bearbeiten</translation>
    </message>
</context>
<context>
    <name>CKarvelloDoc</name>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="25"/>
        <source>Karvello Files (*.kvl)</source>
        <translation>Karvello-Dateien (*.kvl)</translation>
    </message>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="189"/>
        <source>Fold Duplicates</source>
        <extracomment>An undo step.</extracomment>
        <translation>Duplikate zusammenlegen</translation>
    </message>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="230"/>
        <source>The library could not be saved to %1.
%2</source>
        <translation>Die Bibliothek konnte nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="244"/>
        <source>Only part of %1 was read (%2).
Saving replaces the whole file with that part; the rest of the file is lost.
Save anyway?</source>
        <extracomment>%2 says where and why the read stopped.</extracomment>
        <translation>Von %1 wurde nur ein Teil gelesen (%2).
Beim Speichern wird die ganze Datei durch diesen Teil ersetzt; der Rest der Datei geht verloren.
Trotzdem speichern?</translation>
    </message>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="256"/>
        <source>%1 has been changed by another program since it was read or saved here.
Replace it with the library in this window?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit die Datei hier gelesen oder gespeichert wurde.
Möchten Sie die Datei durch die Bibliothek in diesem Fenster ersetzen?</translation>
    </message>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="301"/>
        <source>%1 has been changed by another program, and this window has unsaved changes.
Read it again, dropping them?</source>
        <translation>%1 wurde von einem anderen Programm geändert, und dieses Fenster enthält nicht gespeicherte Änderungen.
Möchten Sie die Datei erneut lesen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <location filename="../../src/doc/CKarvelloDoc.cpp" line="305"/>
        <source>%1 has been changed by another program.
Read it again?</source>
        <translation>%1 wurde von einem anderen Programm geändert.
Möchten Sie die Datei erneut lesen?</translation>
    </message>
    <message>
        <location filename="../../src/doc/DiskMerge.cpp" line="27"/>
        <source>%1 was not merged: it could not be read whole.</source>
        <translation>%1 wurde nicht zusammengeführt: Die Datei konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../src/doc/DiskMerge.cpp" line="29"/>
        <source>%1 was not merged: it could not be read whole (%2).</source>
        <translation>%1 wurde nicht zusammengeführt: Die Datei konnte nicht vollständig gelesen werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/doc/DiskMerge.cpp" line="51"/>
        <source>Merge</source>
        <extracomment>An undo step: merging what another program wrote to the file.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <location filename="../../src/doc/DiskMerge.cpp" line="71"/>
        <source>Merge Copy</source>
        <extracomment>An undo step: merging a conflicting copy of the library&apos;s file.</extracomment>
        <translation>Kopie zusammenführen</translation>
    </message>
</context>
<context>
    <name>CKarvelloView</name>
    <message>
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="55"/>
        <source>Select your Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="56"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="74"/>
        <source>Add Files</source>
        <extracomment>An undo step: the files picked together.</extracomment>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="108"/>
        <source>, </source>
        <extracomment>Separates the names of categories in a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="110"/>
        <source>1 added; it is also in %1</source>
        <translation>1 hinzugefügt; auch in %1 vorhanden</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="113"/>
        <source>%n added; %1 of them also in %2</source>
        <extracomment>%n entries added to a category; %1 of them are also in the categories %2.</extracomment>
        <translation>
            <numerusform>%n hinzugefügt; %1 davon auch in %2 vorhanden</numerusform>
            <numerusform>%n hinzugefügt; %1 davon auch in %2 vorhanden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/CKarvelloViewAddEntries.cpp" line="125"/>
        <source>%1(%2)-Add new hyperlink</source>
        <extracomment>The title of the hyperlink dialog: the library&apos;s name, (the category&apos;s name).</extracomment>
        <translation>%1(%2)-Neuen Hyperlink hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/views/CKarvelloViewLabelEdit.cpp" line="88"/>
        <source>Cannot rename this category: A category with the name you specified already exists. Specify a different name.</source>
        <translation>Diese Kategorie kann nicht umbenannt werden: Eine Kategorie mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Namen an.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyBar</name>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="24"/>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="26"/>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="94"/>
        <source>%1 is a conflicting copy of this library left by a sync program. Merge its changes into this library?</source>
        <translation>%1 ist eine Konfliktkopie dieser Bibliothek, die ein Synchronisierungsprogramm hinterlassen hat. Möchten Sie die Änderungen der Kopie mit dieser Bibliothek zusammenführen?</translation>
    </message>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="99"/>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="107"/>
        <source>%1 was merged into this library (not saved yet). Move the copy to the trash?</source>
        <translation>%1 wurde mit dieser Bibliothek zusammengeführt (noch nicht gespeichert). Möchten Sie die Kopie in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="111"/>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <location filename="../../src/views/ConflictCopyBar.cpp" line="117"/>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
</context>
<context>
    <name>DocTemplate</name>
    <message>
        <location filename="../../src/platform/DocTemplate.cpp" line="32"/>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../src/platform/DocTemplate.cpp" line="127"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../../src/platform/Document.cpp" line="109"/>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>DuplicatesPanel</name>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="25"/>
        <source>Compare contents</source>
        <translation>Inhalte vergleichen</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="26"/>
        <source>Keep this one</source>
        <translation>Diesen behalten</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="29"/>
        <source>Fold</source>
        <extracomment>A button: folds the entries of a group of duplicates into one.</extracomment>
        <translation>Zusammenlegen</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="30"/>
        <source>Not duplicates</source>
        <translation>Keine Duplikate</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="30"/>
        <source>Fold all</source>
        <translation>Alle zusammenlegen</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="33"/>
        <source>Also group different files with the same bytes</source>
        <translation>Auch verschiedene Dateien mit denselben Bytes gruppieren</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="34"/>
        <source>Keep the selected entry: the group&apos;s others fold into it</source>
        <translation>Den ausgewählten Eintrag behalten: Die übrigen Einträge der Gruppe werden mit ihm zusammengelegt</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="35"/>
        <source>Fold the group&apos;s other entries into the kept one and remove them</source>
        <translation>Die übrigen Einträge der Gruppe mit dem behaltenen zusammenlegen und entfernen</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="36"/>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="242"/>
        <source>Do not show this group again for this library file</source>
        <translation>Diese Gruppe für diese Bibliotheksdatei nicht mehr anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="39"/>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="39"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="39"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="39"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="108"/>
        <source>No duplicates.</source>
        <translation>Keine Duplikate.</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="109"/>
        <source>1 group of duplicates.</source>
        <translation>1 Gruppe von Duplikaten.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DuplicatesPanel.cpp" line="110"/>
        <source>%n groups of duplicates.</source>
        <translation>
            <numerusform>%n Gruppe von Duplikaten.</numerusform>
            <numerusform>%n Gruppen von Duplikaten.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="112"/>
        <source>1 file not compared (cannot be read).</source>
        <translation>1 Datei nicht verglichen (nicht lesbar).</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DuplicatesPanel.cpp" line="114"/>
        <source>%n files not compared (cannot be read).</source>
        <translation>
            <numerusform>%n Datei nicht verglichen (nicht lesbar).</numerusform>
            <numerusform>%n Dateien nicht verglichen (nicht lesbar).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="115"/>
        <source>Groups marked &quot;not duplicates&quot; are kept in this computer&apos;s settings, for this library file.</source>
        <translation>Als „Keine Duplikate“ markierte Gruppen werden für diese Bibliotheksdatei in den Einstellungen dieses Computers gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="134"/>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DuplicatesPanel.cpp" line="134"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="153"/>
        <source>Kept: the others fold into it</source>
        <translation>Behalten: Die übrigen werden mit ihm zusammengelegt</translation>
    </message>
    <message>
        <location filename="../../src/views/DuplicatesPanel.cpp" line="243"/>
        <source>Save the library to a file first: the marks are kept per file</source>
        <translation>Speichern Sie die Bibliothek zuerst in einer Datei: Die Markierungen werden je Datei gespeichert</translation>
    </message>
</context>
<context>
    <name>EntryTableModel</name>
    <message>
        <location filename="../../src/views/EntryTableModel.cpp" line="22"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryTableModel.cpp" line="22"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryTableModel.cpp" line="24"/>
        <source>Discreption</source>
        <extracomment>The column of the entries&apos; descriptions (spelt so in English).</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryTableModel.cpp" line="24"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>EntryTextDialog</name>
    <message>
        <location filename="../../src/dialogs/CDlgDescription.cpp" line="5"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CDlgEditAuthors.cpp" line="5"/>
        <source>Edit authors</source>
        <translation>Autoren bearbeiten</translation>
    </message>
</context>
<context>
    <name>FindPane</name>
    <message>
        <location filename="../../src/views/FindPane.cpp" line="30"/>
        <source>Find entries by name, authors, description or location</source>
        <translation>Einträge nach Name, Autoren, Beschreibung oder Speicherort suchen</translation>
    </message>
    <message>
        <location filename="../../src/views/FindPane.cpp" line="186"/>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/FindPane.cpp" line="187"/>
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
        <location filename="../../src/views/FindResultsModel.cpp" line="6"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location filename="../../src/views/FindResultsModel.cpp" line="6"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/views/FindResultsModel.cpp" line="6"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../../src/views/FindResultsModel.cpp" line="6"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>LibraryEdit</name>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="54"/>
        <source>Add Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="55"/>
        <source>Delete Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ löschen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="61"/>
        <source>Delete Entry &quot;%1&quot;</source>
        <translation>Eintrag „%1“ löschen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="62"/>
        <source>Add Hyperlink &quot;%1&quot;</source>
        <translation>Hyperlink „%1“ hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="63"/>
        <source>Add File &quot;%1&quot;</source>
        <translation>Datei „%1“ hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="128"/>
        <source>Rename Category &quot;%1&quot;</source>
        <translation>Kategorie „%1“ umbenennen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="147"/>
        <source>Edit Authors of &quot;%1&quot;</source>
        <translation>Autoren von „%1“ bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="149"/>
        <source>Edit Description of &quot;%1&quot;</source>
        <translation>Beschreibung von „%1“ bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="150"/>
        <source>Relink &quot;%1&quot;</source>
        <translation>„%1“ neu verknüpfen</translation>
    </message>
    <message>
        <location filename="../../src/doc/LibraryEdits.cpp" line="173"/>
        <source>Rename Library &quot;%1&quot;</source>
        <translation>Bibliothek „%1“ umbenennen</translation>
    </message>
</context>
<context>
    <name>LibraryPrinter</name>
    <message>
        <location filename="../../src/views/LibraryPrinter.cpp" line="20"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/views/LibraryPrinter.cpp" line="20"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../../src/views/LibraryPrinter.cpp" line="22"/>
        <source>Discreption</source>
        <extracomment>The column of the entries&apos; descriptions (spelt so in English).</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../src/views/LibraryPrinter.cpp" line="22"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location filename="../../src/views/LibraryPrinter.cpp" line="234"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>LocationCheckRun</name>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="81"/>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="83"/>
        <source>not checked: only http and https addresses are checked</source>
        <translation>nicht geprüft: Nur http- und https-Adressen werden geprüft</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="114"/>
        <source>the module for web addresses is missing</source>
        <translation>das Modul für Webadressen fehlt</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="187"/>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="195"/>
        <source>not a valid address</source>
        <translation>keine gültige Adresse</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="198"/>
        <source>no such host</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="201"/>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="204"/>
        <source>cannot connect</source>
        <translation>keine Verbindung möglich</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="207"/>
        <source>TLS failure</source>
        <translation>TLS-Fehler</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="210"/>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="213"/>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="217"/>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationCheckRun.cpp" line="223"/>
        <source>%1 (%2)</source>
        <extracomment>%1 says why an address did not answer, %2 is the network&apos;s own account of it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LocationsPane</name>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="57"/>
        <source>Check</source>
        <extracomment>A button: checks the entries&apos; files and addresses.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="58"/>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="59"/>
        <source>Web addresses</source>
        <translation>Webadressen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="59"/>
        <source>Find in folder...</source>
        <translation>In Ordner suchen...</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="60"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="63"/>
        <source>Find entries, in any categories, that are the same reference</source>
        <translation>Einträge in beliebigen Kategorien suchen, die auf dasselbe verweisen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="64"/>
        <source>Whole library</source>
        <translation>Ganze Bibliothek</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="64"/>
        <source>Shown category</source>
        <translation>Angezeigte Kategorie</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="66"/>
        <source>Also request every hyperlink&apos;s address</source>
        <translation>Auch die Adresse jedes Hyperlinks abrufen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="68"/>
        <source>Look for the missing files (those selected, or all) in a folder and relink them</source>
        <translation>Die fehlenden Dateien (die ausgewählten oder alle) in einem Ordner suchen und neu verknüpfen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="71"/>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="71"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="71"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="73"/>
        <source>Found</source>
        <extracomment>A column: what the check found at the entry&apos;s location.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="193"/>
        <source>No category is shown: click one in the tree.</source>
        <translation>Es wird keine Kategorie angezeigt: Klicken Sie im Baum auf eine Kategorie.</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="269"/>
        <source>The library was read again: check it again.</source>
        <translation>Die Bibliothek wurde erneut gelesen: Prüfen Sie sie erneut.</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="291"/>
        <source>address changed since the check</source>
        <translation>Adresse seit der Prüfung geändert</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/LocationsPane.cpp" line="367"/>
        <source>Cancelled after %1 of %n entries.</source>
        <translation>
            <numerusform>Abgebrochen nach %1 von %n Eintrag.</numerusform>
            <numerusform>Abgebrochen nach %1 von %n Einträgen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="380"/>
        <source>1 entry</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the entries checked.</extracomment>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/LocationsPane.cpp" line="380"/>
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="382"/>
        <source>1 file</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the files missing.</extracomment>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/LocationsPane.cpp" line="382"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="384"/>
        <source>1 hyperlink</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the hyperlinks that failed.</extracomment>
        <translation>1 Hyperlink</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/LocationsPane.cpp" line="384"/>
        <source>%n hyperlinks</source>
        <translation>
            <numerusform>%n Hyperlink</numerusform>
            <numerusform>%n Hyperlinks</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="385"/>
        <source>%1 checked: %2 missing, %3 failed, %4 not checked.</source>
        <translation>%1 geprüft: %2 fehlend, %3 fehlgeschlagen, %4 nicht geprüft.</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="387"/>
        <source>%1 checked: %2 missing, %3 failed.</source>
        <translation>%1 geprüft: %2 fehlend, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="413"/>
        <source>Find in Folder</source>
        <translation>In Ordner suchen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="450"/>
        <source>Matching the files found...</source>
        <translation>Die gefundenen Dateien werden zugeordnet...</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="460"/>
        <source>Searching %1...</source>
        <translation>%1 wird durchsucht...</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="475"/>
        <source>Search cancelled.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="480"/>
        <source>Cannot search %1: %2.</source>
        <translation>%1 kann nicht durchsucht werden: %2.</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="502"/>
        <source>Relink</source>
        <extracomment>An undo step: relinking entries to the files found.</extracomment>
        <translation>Neu verknüpfen</translation>
    </message>
    <message>
        <location filename="../../src/views/LocationsPane.cpp" line="513"/>
        <source>1 entry relinked.</source>
        <translation>1 Eintrag neu verknüpft.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/LocationsPane.cpp" line="514"/>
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
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="28"/>
        <source>Library</source>
        <extracomment>A record of a merge conflict: the library itself (its name).</extracomment>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="33"/>
        <source>%1: %2</source>
        <extracomment>A record of a merge conflict: %1 is a category, %2 an entry of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="40"/>
        <source>library name</source>
        <translation>Name der Bibliothek</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="42"/>
        <source>category name</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="44"/>
        <source>authors</source>
        <translation>Autoren</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="46"/>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="65"/>
        <source>Merge Conflicts</source>
        <translation>Konflikte beim Zusammenführen</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="68"/>
        <source>These fields were changed both in this window and in %1.
Choose the value to keep:</source>
        <translation>Diese Felder wurden sowohl in diesem Fenster als auch in %1 geändert.
Wählen Sie den Wert, der erhalten bleiben soll:</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="73"/>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="73"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="73"/>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="73"/>
        <source>Keep theirs</source>
        <translation>Deren behalten</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="102"/>
        <source>Keep Mine for All</source>
        <translation>Meine für alle behalten</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="104"/>
        <source>Keep Theirs for All</source>
        <translation>Deren für alle behalten</translation>
    </message>
    <message>
        <location filename="../../src/doc/MergeConflictsDialog.cpp" line="115"/>
        <source>Merge</source>
        <extracomment>The button that merges with the values chosen.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../src/dialogs/TemplateDialog.cpp" line="51"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/TemplateDialog.cpp" line="56"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QtLinkChecker</name>
    <message>
        <location filename="../../src/platform/QtLinkChecker.cpp" line="89"/>
        <source>not a web address</source>
        <translation>keine Webadresse</translation>
    </message>
    <message>
        <location filename="../../src/platform/QtLinkChecker.cpp" line="201"/>
        <source>redirected away from the web</source>
        <translation>an eine Adresse außerhalb des Webs umgeleitet</translation>
    </message>
</context>
<context>
    <name>RelinkDialog</name>
    <message>
        <location filename="../../src/dialogs/RelinkDialog.cpp" line="82"/>
        <source>Find in Folder</source>
        <translation>In Ordner suchen</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/dialogs/RelinkDialog.cpp" line="88"/>
        <source>Files found in %1 for %2 of %n missing entries. Ticked entries are relinked to their new folder.</source>
        <extracomment>%1 is a folder, %2 the number of the %n entries found there.</extracomment>
        <translation>
            <numerusform>In %1 wurden Dateien für %2 von %n fehlenden Eintrag gefunden. Aktivierte Einträge werden mit ihrem neuen Ordner neu verknüpft.</numerusform>
            <numerusform>In %1 wurden Dateien für %2 von %n fehlenden Einträgen gefunden. Aktivierte Einträge werden mit ihrem neuen Ordner neu verknüpft.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/dialogs/RelinkDialog.cpp" line="94"/>
        <source>The search stopped at its limit: choose a folder closer to the files to find more.</source>
        <translation>Die Suche hat ihre Grenze erreicht: Wählen Sie einen Ordner näher bei den Dateien, um mehr zu finden.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/RelinkDialog.cpp" line="111"/>
        <source>Relink</source>
        <extracomment>The button that relinks the ticked entries.</extracomment>
        <translation>Neu verknüpfen</translation>
    </message>
</context>
<context>
    <name>RelinkTableModel</name>
    <message numerus="yes">
        <location filename="../../src/dialogs/RelinkTableModel.cpp" line="36"/>
        <source>found in %n places</source>
        <translation>
            <numerusform>an %n Ort gefunden</numerusform>
            <numerusform>an %n Orten gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/dialogs/RelinkTableModel.cpp" line="70"/>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/RelinkTableModel.cpp" line="82"/>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/RelinkTableModel.cpp" line="84"/>
        <source>Old folder</source>
        <translation>Alter Ordner</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/RelinkTableModel.cpp" line="86"/>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>Seams</name>
    <message>
        <location filename="../../src/platform/Seams.cpp" line="52"/>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <location filename="../../src/platform/ShellOpen.cpp" line="14"/>
        <source>There is no program to open &apos;%1&apos;.</source>
        <translation>Es gibt kein Programm zum Öffnen von „%1“.</translation>
    </message>
    <message>
        <location filename="../../src/platform/ShellOpen.cpp" line="34"/>
        <source>Cannot find &apos;%1&apos;. Make sure the name is correct, and then try again.</source>
        <translation>„%1“ kann nicht gefunden werden. Stellen Sie sicher, dass der Name richtig ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
