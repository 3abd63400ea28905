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
        <source>The file is in use by another program</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>The file is open in this program as the game file being edited</source>
        <translation>The file is open in this program as the game file being edited</translation>
    </message>
    <message>
        <source>The transfer ended early</source>
        <translation>The transfer ended early</translation>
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
        <source>other users may write it</source>
        <translation>other users may write it</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>Only BMP pictures can be imported</source>
        <translation>Only BMP pictures can be imported</translation>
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
        <source>other bytes</source>
        <translation>other bytes</translation>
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
        <source>It cannot be read whole</source>
        <translation>It cannot be read whole</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Cannot create folder &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;</source>
        <translation>Cannot read folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the names &quot;%1&quot; to &quot;%2&quot; are all taken</source>
        <translation>the names &quot;%1&quot; to &quot;%2&quot; are all taken</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Cannot read file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1. The file was left as it was.</source>
        <translation>%1. The file was left as it was.</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Invalid class typecast</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Resource %1 not found</translation>
    </message>
    <message>
        <source>No backup copy could be made (%1)</source>
        <translation>No backup copy could be made (%1)</translation>
    </message>
    <message>
        <source>No backup copy and no rollback journal can be made (%1; %2)</source>
        <translation>No backup copy and no rollback journal can be made (%1; %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>It is a folder, not a regular file</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>It is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>It is a socket, not a regular file</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>It is a character device, not a regular file</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>It is a block device, not a regular file</translation>
    </message>
    <message>
        <source>It is a special file, not a regular file</source>
        <translation>It is a special file, not a regular file</translation>
    </message>
    <message>
        <source>%1. No file was made.</source>
        <translation>%1. No file was made.</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>String list does not allow duplicates</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no whole character record (%2 bytes)</source>
        <translation>&quot;%1&quot; holds no whole character record (%2 bytes)</translation>
    </message>
    <message>
        <source>its records lie elsewhere (another layout)</source>
        <translation>its records lie elsewhere (another layout)</translation>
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
        <source>Slot %1, %2: %3</source>
        <translation>Slot %1, %2: %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after it was opened; nothing was written. Pick the file again to load it.</source>
        <translation>The file &quot;%1&quot; was changed by another program after it was opened; nothing was written. Pick the file again to load it.</translation>
    </message>
    <message>
        <source>The last save of &quot;%1&quot; did not finish; the file was put back as it was before that save.</source>
        <translation>The last save of &quot;%1&quot; did not finish; the file was put back as it was before that save.</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; was left alone: %2. The file was opened as it is.</source>
        <translation>A rollback journal of &quot;%1&quot; was left alone: %2. The file was opened as it is.</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>it could not be read (%1)</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; was written by another version of these programs</source>
        <translation>A rollback journal of &quot;%1&quot; was written by another version of these programs</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; does not fit the layout of the file</source>
        <translation>A rollback journal of &quot;%1&quot; does not fit the layout of the file</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; does not match the file (it changed since that save)</source>
        <translation>A rollback journal of &quot;%1&quot; does not match the file (it changed since that save)</translation>
    </message>
    <message>
        <source>Its save journal could not be compared with it (%1)</source>
        <translation>Its save journal could not be compared with it (%1)</translation>
    </message>
    <message>
        <source>Its last save did not finish, and it could not be put back as it was (%1); its save journal is kept</source>
        <translation>Its last save did not finish, and it could not be put back as it was (%1); its save journal is kept</translation>
    </message>
    <message>
        <source>%1; the file was left as it is and the journal kept as &quot;%2&quot;.</source>
        <translation>%1; the file was left as it is and the journal kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1; the file was left as it is, and the journal &quot;%2&quot; could not be set aside (%3).</source>
        <translation>%1; the file was left as it is, and the journal &quot;%2&quot; could not be set aside (%3).</translation>
    </message>
    <message>
        <source>The file was saved, but its save journal &quot;%1&quot; could not be deleted (%2)</source>
        <translation>The file was saved, but its save journal &quot;%1&quot; could not be deleted (%2)</translation>
    </message>
    <message>
        <source>%1. The file could not be put back as it was (%2); pick it again to put it back and see what it holds.</source>
        <translation>%1. The file could not be put back as it was (%2); pick it again to put it back and see what it holds.</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Nothing was written.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; takes %2 bytes in the game&apos;s encoding; at most %3 fit.</source>
        <translation>The name &quot;%1&quot; takes %2 bytes in the game&apos;s encoding; at most %3 fit.</translation>
    </message>
    <message>
        <source>The name holds letters the game cannot store: %1.</source>
        <translation>The name holds letters the game cannot store: %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as BMP. No file was written.</source>
        <translation>The picture could not be encoded as BMP. No file was written.</translation>
    </message>
    <message>
        <source>The portrait must be %1 by %1 pixels; &quot;%2&quot; is %3 by %4.</source>
        <translation>The portrait must be %1 by %1 pixels; &quot;%2&quot; is %3 by %4.</translation>
    </message>
    <message>
        <source>No. %1, %2 UTC</source>
        <translation>No. %1, %2 UTC</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>%1. Save without one?</source>
        <translation>%1. Save without one?</translation>
    </message>
    <message>
        <source>%1. Save without them? A crash during this save could leave the file damaged.</source>
        <translation>%1. Save without them? A crash during this save could leave the file damaged.</translation>
    </message>
    <message>
        <source>%1: %2 does not fit the field (0 to %3); %4 is saved, as the window saves it</source>
        <translation>%1: %2 does not fit the field (0 to %3); %4 is saved, as the window saves it</translation>
    </message>
    <message>
        <source>--slot is needed</source>
        <translation>--slot is needed</translation>
    </message>
    <message>
        <source>--slot takes a number from 1 to %1</source>
        <translation>--slot takes a number from 1 to %1</translation>
    </message>
    <message>
        <source>There is no character in slot %1 of &quot;%2&quot;</source>
        <translation>There is no character in slot %1 of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>Saved &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing to change in &quot;%1&quot;.</source>
        <translation>Nothing to change in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes two numbers: A,B</source>
        <translation>--%1 takes two numbers: A,B</translation>
    </message>
    <message>
        <source>--value takes CODE=V, CODE being an attribute&apos;s code and 1 or 2 (CR1, VI2), or LP1, LP2, AP1, AP2: %1</source>
        <translation>--value takes CODE=V, CODE being an attribute&apos;s code and 1 or 2 (CR1, VI2), or LP1, LP2, AP1, AP2: %1</translation>
    </message>
    <message>
        <source>--value takes a whole number from 0 to 4294967295: %1</source>
        <translation>--value takes a whole number from 0 to 4294967295: %1</translation>
    </message>
    <message>
        <source>set needs --name, --value, --lp or --ap</source>
        <translation>set needs --name, --value, --lp or --ap</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>It is not a file of a game&apos;s size</source>
        <translation>It is not a file of a game&apos;s size</translation>
    </message>
    <message>
        <source>slot %1, %2</source>
        <translation>slot %1, %2</translation>
    </message>
    <message>
        <source>Neither file is a game file (*.CHR or *.GAM)</source>
        <translation>Neither file is a game file (*.CHR or *.GAM)</translation>
    </message>
    <message>
        <source>A character file and a saved game cannot be compared</source>
        <translation>A character file and a saved game cannot be compared</translation>
    </message>
    <message>
        <source>portrait takes --export OUT.bmp or --import IN.bmp</source>
        <translation>portrait takes --export OUT.bmp or --import IN.bmp</translation>
    </message>
    <message>
        <source>--keep-pixel-values goes with --import</source>
        <translation>--keep-pixel-values goes with --import</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the game file itself</source>
        <translation>&quot;%1&quot; is the game file itself</translation>
    </message>
    <message>
        <source>Wrote &quot;%1&quot;.</source>
        <translation>Wrote &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is empty</source>
        <translation>The picture &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>--keep-pixel-values needs an 8-bit picture; this one has %1 bits a pixel</source>
        <translation>--keep-pixel-values needs an 8-bit picture; this one has %1 bits a pixel</translation>
    </message>
    <message>
        <source>The picture&apos;s colours are not the game&apos;s palette: each pixel takes the nearest of its colours (--keep-pixel-values keeps the pixel values).</source>
        <translation>The picture&apos;s colours are not the game&apos;s palette: each pixel takes the nearest of its colours (--keep-pixel-values keeps the pixel values).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a backup copy of the file (gamesmith backups lists them)</source>
        <translation>&quot;%1&quot; is not a backup copy of the file (gamesmith backups lists them)</translation>
    </message>
    <message>
        <source>The copy %1 cannot be restored: %2</source>
        <translation>The copy %1 cannot be restored: %2</translation>
    </message>
    <message>
        <source>Restored %1 into &quot;%2&quot;; what the file held before is its newest backup copy.</source>
        <translation>Restored %1 into &quot;%2&quot;; what the file held before is its newest backup copy.</translation>
    </message>
    <message>
        <source>A command is needed (gamesmith --help lists them)</source>
        <translation>A command is needed (gamesmith --help lists them)</translation>
    </message>
    <message>
        <source>Unknown command: %1 (gamesmith --help lists them)</source>
        <translation>Unknown command: %1 (gamesmith --help lists them)</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 takes no --%2</translation>
    </message>
    <message>
        <source>Usage: gamesmith %1 %2</source>
        <translation>Usage: gamesmith %1 %2</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>the document</translation>
    </message>
    <message>
        <source>The edits are for a %1, not a %2</source>
        <translation>The edits are for a %1, not a %2</translation>
    </message>
    <message>
        <source>The edits are for a saved game whose records lie elsewhere (&quot;firstRecordOffset&quot;)</source>
        <translation>The edits are for a saved game whose records lie elsewhere (&quot;firstRecordOffset&quot;)</translation>
    </message>
    <message>
        <source>The document has no &quot;characters&quot; list</source>
        <translation>The document has no &quot;characters&quot; list</translation>
    </message>
    <message>
        <source>Slot %1 is given twice</source>
        <translation>Slot %1 is given twice</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot; in %2</source>
        <translation>Unknown key &quot;%1&quot; in %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to %2</source>
        <translation>%1 must be a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>Each entry of &quot;characters&quot; must be an object</source>
        <translation>Each entry of &quot;characters&quot; must be an object</translation>
    </message>
    <message>
        <source>Each character needs its &quot;slot&quot;, from 1 to %1</source>
        <translation>Each character needs its &quot;slot&quot;, from 1 to %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>slot %1</translation>
    </message>
    <message>
        <source>There is no character in slot %1 of the file</source>
        <translation>There is no character in slot %1 of the file</translation>
    </message>
    <message>
        <source>The list name of %1 is not the file&apos;s (it is not edited): the edits are for another file</source>
        <translation>The list name of %1 is not the file&apos;s (it is not edited): the edits are for another file</translation>
    </message>
    <message>
        <source>The name of %1 must be a text</source>
        <translation>The name of %1 must be a text</translation>
    </message>
    <message>
        <source>The attributes of %1 must be an object of codes</source>
        <translation>The attributes of %1 must be an object of codes</translation>
    </message>
    <message>
        <source>the attributes of %1</source>
        <translation>the attributes of %1</translation>
    </message>
    <message>
        <source>%1 of %2 must be a list of two numbers</source>
        <translation>%1 of %2 must be a list of two numbers</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>The portrait of %1 must be a list of 1024 palette indices</source>
        <translation>The portrait of %1 must be a list of 1024 palette indices</translation>
    </message>
    <message>
        <source>Each palette index of the portrait of %1</source>
        <translation>Each palette index of the portrait of %1</translation>
    </message>
    <message>
        <source>The edits are no JSON document: %1 at byte %2</source>
        <translation>The edits are no JSON document: %1 at byte %2</translation>
    </message>
    <message>
        <source>The edits must be a JSON object</source>
        <translation>The edits must be a JSON object</translation>
    </message>
    <message>
        <source>Slot %1: %2 (list name %3)</source>
        <translation>Slot %1: %2 (list name %3)</translation>
    </message>
    <message>
        <source>character file</source>
        <translation>character file</translation>
    </message>
    <message>
        <source>saved game, first record at byte %1</source>
        <translation>saved game, first record at byte %1</translation>
    </message>
    <message>
        <source>saved game, too short to say where its records lie</source>
        <translation>saved game, too short to say where its records lie</translation>
    </message>
    <message>
        <source>%1: %2, 1 character</source>
        <translation>%1: %2, 1 character</translation>
    </message>
    <message>
        <source>%1: %2, %3 characters</source>
        <translation>%1: %2, %3 characters</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No differences.</translation>
    </message>
    <message>
        <source>Slot %1, %2: only in %3</source>
        <translation>Slot %1, %2: only in %3</translation>
    </message>
    <message>
        <source>Slot %1, %2:</source>
        <translation>Slot %1, %2:</translation>
    </message>
    <message>
        <source>Other bytes differ.</source>
        <translation>Other bytes differ.</translation>
    </message>
    <message>
        <source>No backup copies.</source>
        <translation>No backup copies.</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>cannot be restored: %1</translation>
    </message>
    <message>
        <source>the same as the file</source>
        <translation>the same as the file</translation>
    </message>
    <message>
        <source>Not a game file (*.CHR or *.GAM): %1</source>
        <translation>Not a game file (*.CHR or *.GAM): %1</translation>
    </message>
    <message>
        <source>Unknown language: %1 (en or ru)</source>
        <translation>Unknown language: %1 (en or ru)</translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; has the highest number a copy can have; move it out of the folder to go on</source>
        <translation>The copy &quot;%1&quot; has the highest number a copy can have; move it out of the folder to go on</translation>
    </message>
    <message>
        <source>The name is taken by a file of another user</source>
        <translation>The name is taken by a file of another user</translation>
    </message>
    <message>
        <source>No rollback journal can be made (%1)</source>
        <translation>No rollback journal can be made (%1)</translation>
    </message>
    <message>
        <source>%1. Save without it? A crash during this save could leave the file damaged.</source>
        <translation>%1. Save without it? A crash during this save could leave the file damaged.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved; %2 saves without it.</source>
        <translation>%1 Nothing was saved; %2 saves without it.</translation>
    </message>
    <message>
        <source>%1 Saving without it (%2).</source>
        <translation>%1 Saving without it (%2).</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; cannot be read whole (it is cut short or damaged)</source>
        <translation>A rollback journal of &quot;%1&quot; cannot be read whole (it is cut short or damaged)</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>the file is too large for one</translation>
    </message>
    <message>
        <source>The copy was put back in &quot;%1&quot;, but the file could not be read again: %2</source>
        <translation>The copy was put back in &quot;%1&quot;, but the file could not be read again: %2</translation>
    </message>
    <message>
        <source>The standard input holds more than %1 bytes</source>
        <translation>The standard input holds more than %1 bytes</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is given twice in one object</source>
        <translation>The key &quot;%1&quot; is given twice in one object</translation>
    </message>
    <message>
        <source>The name holds a control character (%1)</source>
        <translation>The name holds a control character (%1)</translation>
    </message>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>It holds more than %1 bytes</translation>
    </message>
    <message>
        <source>The program that makes portraits, &quot;%1&quot;, did not run to its end (%2)</source>
        <translation>The program that makes portraits, &quot;%1&quot;, did not run to its end (%2)</translation>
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
    <message>
        <source>length</source>
        <translation>length</translation>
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
    <message>
        <source>The system watches no more folders for this program: changes that other programs make to the game files will be noticed only when you save.</source>
        <translation>The system watches no more folders for this program: changes that other programs make to the game files will be noticed only when you save.</translation>
    </message>
</context>
</TS>
