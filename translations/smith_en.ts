<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Fields</name>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>WD</source>
        <translation>WD</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>DX</source>
        <translation>DX</translation>
    </message>
    <message>
        <source>AG</source>
        <translation>AG</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>CL</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>CU</source>
        <translation>CU</translation>
    </message>
    <message>
        <source>VI</source>
        <translation>VI</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Cannot create file</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Cannot read file</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Cannot write file</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Cannot create folder</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>The file is open in this program as the game file being edited</source>
        <translation>The file is open in this program as the game file being edited</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation>It is a named pipe</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>It is a socket</translation>
    </message>
    <message>
        <source>It is a character device</source>
        <translation>It is a character device</translation>
    </message>
    <message>
        <source>It is a block device</source>
        <translation>It is a block device</translation>
    </message>
    <message>
        <source>It is a special file</source>
        <translation>It is a special file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>The transfer ended early</source>
        <translation>The transfer ended early</translation>
    </message>
    <message>
        <source>The file was left as it was</source>
        <translation>The file was left as it was</translation>
    </message>
    <message>
        <source>No file was made</source>
        <translation>No file was made</translation>
    </message>
    <message>
        <source>No file was written</source>
        <translation>No file was written</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Nothing was written</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nothing was written</translation>
    </message>
    <message>
        <source>The file could not be put back as it was</source>
        <translation>The file could not be put back as it was</translation>
    </message>
    <message>
        <source>pick it again to put it back and see what it holds</source>
        <translation>pick it again to put it back and see what it holds</translation>
    </message>
    <message>
        <source>The file was saved</source>
        <translation>The file was saved</translation>
    </message>
    <message>
        <source>but its save journal</source>
        <translation>but its save journal</translation>
    </message>
    <message>
        <source>could not be deleted</source>
        <translation>could not be deleted</translation>
    </message>
    <message>
        <source>Its save journal could not be written</source>
        <translation>Its save journal could not be written</translation>
    </message>
    <message>
        <source>Its save journal could not be compared with it</source>
        <translation>Its save journal could not be compared with it</translation>
    </message>
    <message>
        <source>Its last save did not finish</source>
        <translation>Its last save did not finish</translation>
    </message>
    <message>
        <source>and it could not be put back as it was</source>
        <translation>and it could not be put back as it was</translation>
    </message>
    <message>
        <source>its save journal is kept</source>
        <translation>its save journal is kept</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>The file</translation>
    </message>
    <message>
        <source>was changed by another program after it was opened</source>
        <translation>was changed by another program after it was opened</translation>
    </message>
    <message>
        <source>Pick the file again to load it</source>
        <translation>Pick the file again to load it</translation>
    </message>
    <message>
        <source>The last save of</source>
        <translation>The last save of</translation>
    </message>
    <message>
        <source>did not finish</source>
        <translation>did not finish</translation>
    </message>
    <message>
        <source>the file was put back as it was before that save</source>
        <translation>the file was put back as it was before that save</translation>
    </message>
    <message>
        <source>A rollback journal of</source>
        <translation>A rollback journal of</translation>
    </message>
    <message>
        <source>was left alone</source>
        <translation>was left alone</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is larger than any journal a save writes</source>
        <translation>it is larger than any journal a save writes</translation>
    </message>
    <message>
        <source>it does not belong to the owner of the file</source>
        <translation>it does not belong to the owner of the file</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>other users may write it</source>
        <translation>other users may write it</translation>
    </message>
    <message>
        <source>The file was opened as it is</source>
        <translation>The file was opened as it is</translation>
    </message>
    <message>
        <source>was written by another version of these programs</source>
        <translation>was written by another version of these programs</translation>
    </message>
    <message>
        <source>does not fit the layout of the file</source>
        <translation>does not fit the layout of the file</translation>
    </message>
    <message>
        <source>does not match the file</source>
        <translation>does not match the file</translation>
    </message>
    <message>
        <source>it changed since that save</source>
        <translation>it changed since that save</translation>
    </message>
    <message>
        <source>the file was left as it is and the journal kept as</source>
        <translation>the file was left as it is and the journal kept as</translation>
    </message>
    <message>
        <source>the file was left as it is</source>
        <translation>the file was left as it is</translation>
    </message>
    <message>
        <source>and the journal</source>
        <translation>and the journal</translation>
    </message>
    <message>
        <source>could not be set aside</source>
        <translation>could not be set aside</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>takes %1 bytes in the game&apos;s encoding</source>
        <translation>takes %1 bytes in the game&apos;s encoding</translation>
    </message>
    <message>
        <source>at most %1 fit</source>
        <translation>at most %1 fit</translation>
    </message>
    <message>
        <source>No backup copy could be made</source>
        <translation>No backup copy could be made</translation>
    </message>
    <message>
        <source>No backup copy and no rollback journal can be made</source>
        <translation>No backup copy and no rollback journal can be made</translation>
    </message>
    <message>
        <source>Save without one</source>
        <translation>Save without one</translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation>Save without them</translation>
    </message>
    <message>
        <source>A crash during this save could leave the file damaged</source>
        <translation>A crash during this save could leave the file damaged</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>The portrait must be %1 by %2 pixels</source>
        <translation>The portrait must be %1 by %2 pixels</translation>
    </message>
    <message>
        <source>is %1 by %2</source>
        <translation>is %1 by %2</translation>
    </message>
    <message>
        <source>Only BMP pictures can be imported</source>
        <translation>Only BMP pictures can be imported</translation>
    </message>
    <message>
        <source>The picture could not be encoded as BMP</source>
        <translation>The picture could not be encoded as BMP</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Cannot read folder</source>
        <translation>Cannot read folder</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>other bytes</translation>
    </message>
    <message>
        <source>absent in the copy</source>
        <translation>absent in the copy</translation>
    </message>
    <message>
        <source>present in the copy</source>
        <translation>present in the copy</translation>
    </message>
    <message>
        <source>another kind of file</source>
        <translation>another kind of file</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>its records lie elsewhere</source>
        <translation>its records lie elsewhere</translation>
    </message>
    <message>
        <source>another layout</source>
        <translation>another layout</translation>
    </message>
    <message>
        <source>It cannot be read whole</source>
        <translation>It cannot be read whole</translation>
    </message>
    <message>
        <source>holds no whole character record</source>
        <translation>holds no whole character record</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>%1, first value: 0-%2; a larger number wraps around</translation>
    </message>
    <message>
        <source>%1, second value: 0-%2; a larger number wraps around</source>
        <translation>%1, second value: 0-%2; a larger number wraps around</translation>
    </message>
    <message>
        <source>Charsmith by Velmar v.%1</source>
        <translation>Charsmith by Velmar v.%1</translation>
    </message>
    <message>
        <source>The characters of the file</source>
        <translation>The characters of the file</translation>
    </message>
    <message>
        <source>The character&apos;s name (16 letters of the game at most)</source>
        <translation>The character&apos;s name (16 letters of the game at most)</translation>
    </message>
    <message>
        <source>%1: second value, then first value</source>
        <translation>%1: second value, then first value</translation>
    </message>
    <message>
        <source>Portrait, 32 x 32 pixels in the game&apos;s palette</source>
        <translation>Portrait, 32 x 32 pixels in the game&apos;s palette</translation>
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
        <translation>The picture&apos;s colours are not the game&apos;s palette.</translation>
    </message>
    <message>
        <source>Match colours</source>
        <translation>Match colours</translation>
    </message>
    <message>
        <source>Keep pixel values</source>
        <translation>Keep pixel values</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Export character...</source>
        <translation>Export character...</translation>
    </message>
    <message>
        <source>Import character...</source>
        <translation>Import character...</translation>
    </message>
    <message>
        <source>Which character of &quot;%1&quot;?</source>
        <translation>Which character of &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Export the portrait as a BMP picture</source>
        <translation>Export the portrait as a BMP picture</translation>
    </message>
    <message>
        <source>Import a BMP picture as the portrait</source>
        <translation>Import a BMP picture as the portrait</translation>
    </message>
    <message>
        <source>Export the character as a character file</source>
        <translation>Export the character as a character file</translation>
    </message>
    <message>
        <source>Import a character from a character file or saved game</source>
        <translation>Import a character from a character file or saved game</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Charsmith&lt;/h3&gt;&lt;p&gt;Edits the characters of the game&apos;s character files (*.CHR) and saved games (*.GAM). The list shows the game files of the game folder and of its subfolders; a click opens one and keeps other programs out of it until it is saved or another is chosen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Values.&lt;/b&gt; Each attribute has two values, 0 to 255: the left edit is the second value, the right one the first. LP (life points) and AP (astral points) have two values each, 0 to 65535, in the same order. A larger number wraps around; the edit shows what will be saved once you leave it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Name.&lt;/b&gt; Up to 16 letters of the game; letters the game cannot store are refused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Portrait.&lt;/b&gt; Export writes a 32 x 32 BMP picture; import reads one back, matching its colours to the game&apos;s palette when they differ.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Copies.&lt;/b&gt; Each save first copies the file into the folder &lt;i&gt;backups&lt;/i&gt; beside it (the newest ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys.&lt;/b&gt; Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Tab next field, F1 this page. The list&apos;s context menu offers the same, and the language.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Charsmith&lt;/h3&gt;&lt;p&gt;Edits the characters of the game&apos;s character files (*.CHR) and saved games (*.GAM). The list shows the game files of the game folder and of its subfolders; a click opens one and keeps other programs out of it until it is saved or another is chosen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Values.&lt;/b&gt; Each attribute has two values, 0 to 255: the left edit is the second value, the right one the first. LP (life points) and AP (astral points) have two values each, 0 to 65535, in the same order. A larger number wraps around; the edit shows what will be saved once you leave it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Name.&lt;/b&gt; Up to 16 letters of the game; letters the game cannot store are refused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Portrait.&lt;/b&gt; Export writes a 32 x 32 BMP picture; import reads one back, matching its colours to the game&apos;s palette when they differ.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Copies.&lt;/b&gt; Each save first copies the file into the folder &lt;i&gt;backups&lt;/i&gt; beside it (the newest ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys.&lt;/b&gt; Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Tab next field, F1 this page. The list&apos;s context menu offers the same, and the language.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>gui::FileDialog</name>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <translation>&quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>gui::HelpWindow</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Free software under the MIT licence: use, copy, change and share it.&lt;/p&gt;&lt;p&gt;Built with Qt %3 (LGPL 3), running on Qt %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Free software under the MIT licence: use, copy, change and share it.&lt;/p&gt;&lt;p&gt;Built with Qt %3 (LGPL 3), running on Qt %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>namesmith::TForm1</name>
    <message>
        <source>Party member 1</source>
        <translation>Party member 1</translation>
    </message>
    <message>
        <source>Party member 2</source>
        <translation>Party member 2</translation>
    </message>
    <message>
        <source>Party member 3</source>
        <translation>Party member 3</translation>
    </message>
    <message>
        <source>Party member 4</source>
        <translation>Party member 4</translation>
    </message>
    <message>
        <source>Party member 5</source>
        <translation>Party member 5</translation>
    </message>
    <message>
        <source>Party member 6</source>
        <translation>Party member 6</translation>
    </message>
    <message>
        <source>Companion</source>
        <translation>Companion</translation>
    </message>
    <message>
        <source>Namesmith by Velmar</source>
        <translation>Namesmith by Velmar</translation>
    </message>
    <message>
        <source>no character here</source>
        <translation>no character here</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Namesmith&lt;/h3&gt;&lt;p&gt;Renames the characters of the game&apos;s character files (*.CHR) and saved games (*.GAM). The list shows the game files of the game folder and of its subfolders; a click opens one and keeps other programs out of it until it is saved or another is chosen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Names.&lt;/b&gt; A character file has one name; a saved game has six party members and the companion, top to bottom (each edit says which when you point at it). A place without a character cannot be named. Up to 16 letters of the game; letters the game cannot store are refused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Copies.&lt;/b&gt; Each save first copies the file into the folder &lt;i&gt;backups&lt;/i&gt; beside it (the newest ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys.&lt;/b&gt; Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Tab next name, F1 this page. The list&apos;s context menu offers the same, and the language.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Namesmith&lt;/h3&gt;&lt;p&gt;Renames the characters of the game&apos;s character files (*.CHR) and saved games (*.GAM). The list shows the game files of the game folder and of its subfolders; a click opens one and keeps other programs out of it until it is saved or another is chosen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Names.&lt;/b&gt; A character file has one name; a saved game has six party members and the companion, top to bottom (each edit says which when you point at it). A place without a character cannot be named. Up to 16 letters of the game; letters the game cannot store are refused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Copies.&lt;/b&gt; Each save first copies the file into the folder &lt;i&gt;backups&lt;/i&gt; beside it (the newest ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys.&lt;/b&gt; Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Tab next name, F1 this page. The list&apos;s context menu offers the same, and the language.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>session::FolderOpener</name>
    <message>
        <source>Choose the game folder</source>
        <translation>Choose the game folder</translation>
    </message>
    <message>
        <source>No game files here. Press Ctrl+O or drop the game folder here.</source>
        <translation>No game files here. Press Ctrl+O or drop the game folder here.</translation>
    </message>
    <message>
        <source>Open game folder...</source>
        <translation>Open game folder...</translation>
    </message>
</context>
<context>
    <name>session::RestoreDialog</name>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>another kind of file</source>
        <translation>another kind of file</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>its records lie elsewhere (another layout)</source>
        <translation>its records lie elsewhere (another layout)</translation>
    </message>
    <message>
        <source>No. %1, %2</source>
        <translation>No. %1, %2</translation>
    </message>
    <message>
        <source>Slot %1, %2: absent in the copy</source>
        <translation>Slot %1, %2: absent in the copy</translation>
    </message>
    <message>
        <source>Slot %1, %2: present in the copy</source>
        <translation>Slot %1, %2: present in the copy</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>other bytes</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Slot %1, %2: %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <translation>Cannot be restored: %1</translation>
    </message>
    <message>
        <source>The same as the file.</source>
        <translation>The same as the file.</translation>
    </message>
    <message>
        <source>Restore a backup of &quot;%1&quot;</source>
        <translation>Restore a backup of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no backup copy of this file yet.</source>
        <translation>There is no backup copy of this file yet.</translation>
    </message>
    <message>
        <source>The copies, newest first, and what restoring one changes:</source>
        <translation>The copies, newest first, and what restoring one changes:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>session::WindowBinding</name>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Save changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>“%1” was changed by another program. Reload it? Your unsaved edits will be lost.</source>
        <translation>“%1” was changed by another program. Reload it? Your unsaved edits will be lost.</translation>
    </message>
    <message>
        <source>“%1” was changed by another program.</source>
        <translation>“%1” was changed by another program.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Keep my edits</source>
        <translation>Keep my edits</translation>
    </message>
    <message>
        <source>Restore the copy? Your unsaved edits to &quot;%1&quot; will be lost.</source>
        <translation>Restore the copy? Your unsaved edits to &quot;%1&quot; will be lost.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore a backup of &quot;%1&quot;...</source>
        <translation>Restore a backup of &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Restore a backup...</source>
        <translation>Restore a backup...</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>Saved %1 at %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2; copy No. %3 in backups</source>
        <translation>Saved %1 at %2; copy No. %3 in backups</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>%1 help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>About %1...</translation>
    </message>
</context>
</TS>
