<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is open in this program as the game file being edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer ended early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be put back as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pick it again to put it back and see what it holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>but its save journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its save journal could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its save journal could not be compared with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its last save did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and it could not be put back as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its save journal is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was changed by another program after it was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the file again to load it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last save of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was put back as it was before that save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rollback journal of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any journal a save writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not belong to the owner of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other users may write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was opened as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was written by another version of these programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not fit the layout of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not match the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed since that save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was left as it is and the journal kept as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and the journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes %1 bytes in the game&apos;s encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup copy could be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup copy and no rollback journal can be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crash during this save could leave the file damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The portrait must be %1 by %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only BMP pictures can be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be encoded as BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absent in the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>present in the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another kind of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its records lie elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no whole character record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>charsmith::TForm1</name>
    <message>
        <source>MЖ:</source>
        <translation>CR:</translation>
    </message>
    <message>
        <source>МД:</source>
        <translation>WD:</translation>
    </message>
    <message>
        <source>ОБ:</source>
        <translation>CH:</translation>
    </message>
    <message>
        <source>СК:</source>
        <translation>DX:</translation>
    </message>
    <message>
        <source>ЛВ:</source>
        <translation>AG:</translation>
    </message>
    <message>
        <source>ИН:</source>
        <translation>IN:</translation>
    </message>
    <message>
        <source>СЛ:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>ОЖ:</source>
        <translation>LP:</translation>
    </message>
    <message>
        <source>ОА:</source>
        <translation>AP:</translation>
    </message>
    <message>
        <source>СВ:</source>
        <translation>SN:</translation>
    </message>
    <message>
        <source>АФ:</source>
        <translation>AC:</translation>
    </message>
    <message>
        <source>КФ:</source>
        <translation>CL:</translation>
    </message>
    <message>
        <source>ЖД:</source>
        <translation>AV:</translation>
    </message>
    <message>
        <source>НФ:</source>
        <translation>NE:</translation>
    </message>
    <message>
        <source>ЛБ:</source>
        <translation>CU:</translation>
    </message>
    <message>
        <source>ВС:</source>
        <translation>VI:</translation>
    </message>
    <message>
        <source>%1, first value: 0-%2; a larger number wraps around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, second value: 0-%2; a larger number wraps around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charsmith by Velmar v.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character&apos;s name (16 letters of the game at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: second value, then first value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait, 32 x 32 pixels in the game&apos;s palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Сохранить файл</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>The picture&apos;s colours are not the game&apos;s palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep pixel values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which character of &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>namesmith::TForm1</name>
    <message>
        <source>Party member 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party member 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party member 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party member 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party member 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party member 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Companion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namesmith by Velmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no character here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>session</name>
    <message>
        <source>Cannot be restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same as the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup copy of this file yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copies, newest first, and what restoring one changes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>session::FolderOpener</name>
    <message>
        <source>Choose the game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game files here. Press Ctrl+O or drop the game folder here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open game folder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>session::WindowBinding</name>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was changed by another program. Reload it? Your unsaved edits will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep my edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the copy? Your unsaved edits to &quot;%1&quot; will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup of &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
