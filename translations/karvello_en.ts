<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CKarvelloApp</name>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a list of names or messages cut short.</extracomment>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 files handed over could not be opened.

%2</source>
        <extracomment>%n files of the %1 that a later start of the program handed over; %2 lists what was said of each.</extracomment>
        <translation>
            <numerusform>%n of the %1 files handed over could not be opened.

%2</numerusform>
            <numerusform>%n of the %1 files handed over could not be opened.

%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CKarvelloView</name>
    <message numerus="yes">
        <source>%n added; %1 of them also in %2</source>
        <extracomment>%n entries added to a category; %1 of them are also in the categories %2.</extracomment>
        <translation>
            <numerusform>%n added; %1 of them also in %2</numerusform>
            <numerusform>%n added; %1 of them also in %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message numerus="yes">
        <source>You can make at most %n toolbars of your own.</source>
        <translation>
            <numerusform>You can make at most %n toolbar of your own.</numerusform>
            <numerusform>You can make at most %n toolbars of your own.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <source>%n entry(s) added.</source>
        <translation>
            <numerusform>%n entry added.</numerusform>
            <numerusform>%n entries added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped: already in the category.</source>
        <translation>
            <numerusform>%n skipped: already in the category.</numerusform>
            <numerusform>%n skipped: already in the category.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not recognised: neither a file nor a web address.</source>
        <translation>
            <numerusform>%n line not recognised: neither a file nor a web address.</numerusform>
            <numerusform>%n lines not recognised: neither a file nor a web address.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) added.</source>
        <translation>
            <numerusform>%n category added.</numerusform>
            <numerusform>%n categories added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n entry moved.</numerusform>
            <numerusform>%n entries moved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) moved.</source>
        <translation>
            <numerusform>%n category moved.</numerusform>
            <numerusform>%n categories moved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesPanel</name>
    <message numerus="yes">
        <source>%n groups of duplicates.</source>
        <translation>
            <numerusform>%n group of duplicates.</numerusform>
            <numerusform>%n groups of duplicates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not compared (cannot be read).</source>
        <translation>
            <numerusform>%n file not compared (cannot be read).</numerusform>
            <numerusform>%n files not compared (cannot be read).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindPane</name>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln entry</numerusform>
            <numerusform>%Ln entries</numerusform>
        </translation>
    </message>
</context>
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
        <extracomment>Stands after &quot;with&quot; in &quot;the library ... with %2 and %3&quot;.</extracomment>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <extracomment>Stands after &quot;with&quot; in &quot;the library ... with %2 and %3&quot;.</extracomment>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocationsPane</name>
    <message numerus="yes">
        <source>Cancelled after %1 of %n entries.</source>
        <translation>
            <numerusform>Cancelled after %1 of %n entry.</numerusform>
            <numerusform>Cancelled after %1 of %n entries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the entries checked.</extracomment>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the files missing.</extracomment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hyperlinks</source>
        <extracomment>Counts in &quot;%1 checked: %2 missing, %3 failed.&quot;: the hyperlinks that failed.</extracomment>
        <translation>
            <numerusform>%n hyperlink</numerusform>
            <numerusform>%n hyperlinks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries relinked.</source>
        <translation>
            <numerusform>%n entry relinked.</numerusform>
            <numerusform>%n entries relinked.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelinkDialog</name>
    <message numerus="yes">
        <source>Files found in %1 for %2 of %n missing entries. Ticked entries are relinked to their new folder.</source>
        <extracomment>%1 is a folder, %2 the number of the %n entries found there.</extracomment>
        <translation>
            <numerusform>Files found in %1 for %2 of %n missing entry. Ticked entries are relinked to their new folder.</numerusform>
            <numerusform>Files found in %1 for %2 of %n missing entries. Ticked entries are relinked to their new folder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelinkTableModel</name>
    <message numerus="yes">
        <source>found in %n places</source>
        <translation>
            <numerusform>found in %n place</numerusform>
            <numerusform>found in %n places</numerusform>
        </translation>
    </message>
</context>
</TS>
