<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Fields</name>
    <message>
        <source>CR</source>
        <translation>МЖ</translation>
    </message>
    <message>
        <source>WD</source>
        <translation>МД</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>ОБ</translation>
    </message>
    <message>
        <source>DX</source>
        <translation>СК</translation>
    </message>
    <message>
        <source>AG</source>
        <translation>ЛВ</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>ИН</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>СЛ</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>СВ</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>АФ</translation>
    </message>
    <message>
        <source>CL</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>ЖД</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>НФ</translation>
    </message>
    <message>
        <source>CU</source>
        <translation>ЛБ</translation>
    </message>
    <message>
        <source>VI</source>
        <translation>ВС</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>ОЖ</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>ОА</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Не удаётся создать файл</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Не удаётся записать файл</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Файл занят другой программой</translation>
    </message>
    <message>
        <source>The file is open in this program as the game file being edited</source>
        <translation>Этот файл открыт в программе как редактируемый файл игры</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>It is a named pipe</source>
        <translation>Это именованный канал</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>Это сокет</translation>
    </message>
    <message>
        <source>It is a character device</source>
        <translation>Это символьное устройство</translation>
    </message>
    <message>
        <source>It is a block device</source>
        <translation>Это блочное устройство</translation>
    </message>
    <message>
        <source>It is a special file</source>
        <translation>Это особый файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>а не обычный файл</translation>
    </message>
    <message>
        <source>The transfer ended early</source>
        <translation>Передача данных оборвалась</translation>
    </message>
    <message>
        <source>The file was left as it was</source>
        <translation>Файл оставлен без изменений</translation>
    </message>
    <message>
        <source>No file was made</source>
        <translation>Файл не создан</translation>
    </message>
    <message>
        <source>No file was written</source>
        <translation>Файл не записан</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Ничего не записано</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
    </message>
    <message>
        <source>The file could not be put back as it was</source>
        <translation>Не удалось вернуть файл в прежнее состояние</translation>
    </message>
    <message>
        <source>pick it again to put it back and see what it holds</source>
        <translation>выберите его снова, чтобы восстановить его и увидеть содержимое</translation>
    </message>
    <message>
        <source>The file was saved</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>but its save journal</source>
        <translation>но его журнал сохранения</translation>
    </message>
    <message>
        <source>could not be deleted</source>
        <translation>не удалось удалить</translation>
    </message>
    <message>
        <source>Its save journal could not be written</source>
        <translation>Не удалось записать его журнал сохранения</translation>
    </message>
    <message>
        <source>Its save journal could not be compared with it</source>
        <translation>Не удалось сверить с ним его журнал сохранения</translation>
    </message>
    <message>
        <source>Its last save did not finish</source>
        <translation>Его последнее сохранение не завершилось</translation>
    </message>
    <message>
        <source>and it could not be put back as it was</source>
        <translation>и его не удалось вернуть в прежнее состояние</translation>
    </message>
    <message>
        <source>its save journal is kept</source>
        <translation>его журнал сохранения оставлен</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>was changed by another program after it was opened</source>
        <translation>изменён другой программой после открытия</translation>
    </message>
    <message>
        <source>Pick the file again to load it</source>
        <translation>Выберите файл снова, чтобы загрузить его</translation>
    </message>
    <message>
        <source>The last save of</source>
        <translation>Последнее сохранение файла</translation>
    </message>
    <message>
        <source>did not finish</source>
        <translation>не завершилось</translation>
    </message>
    <message>
        <source>the file was put back as it was before that save</source>
        <translation>файл возвращён в состояние до этого сохранения</translation>
    </message>
    <message>
        <source>A rollback journal of</source>
        <translation>Журнал отката файла</translation>
    </message>
    <message>
        <source>was left alone</source>
        <translation>не тронут</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>его не удалось прочитать</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than any journal a save writes</source>
        <translation>он больше любого журнала, который пишет сохранение</translation>
    </message>
    <message>
        <source>it does not belong to the owner of the file</source>
        <translation>он принадлежит не владельцу файла</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>other users may write it</source>
        <translation>другие пользователи могут его изменять</translation>
    </message>
    <message>
        <source>The file was opened as it is</source>
        <translation>Файл открыт как есть</translation>
    </message>
    <message>
        <source>was written by another version of these programs</source>
        <translation>записан другой версией этих программ</translation>
    </message>
    <message>
        <source>does not fit the layout of the file</source>
        <translation>не соответствует устройству файла</translation>
    </message>
    <message>
        <source>does not match the file</source>
        <translation>не совпадает с файлом</translation>
    </message>
    <message>
        <source>it changed since that save</source>
        <translation>файл изменился после того сохранения</translation>
    </message>
    <message>
        <source>the file was left as it is and the journal kept as</source>
        <translation>файл оставлен как есть, а журнал сохранён как</translation>
    </message>
    <message>
        <source>the file was left as it is</source>
        <translation>файл оставлен как есть</translation>
    </message>
    <message>
        <source>and the journal</source>
        <translation>а журнал</translation>
    </message>
    <message>
        <source>could not be set aside</source>
        <translation>не удалось отложить</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>takes %1 bytes in the game&apos;s encoding</source>
        <translation>занимает %1 байт в кодировке игры</translation>
    </message>
    <message>
        <source>at most %1 fit</source>
        <translation>помещается не более %1</translation>
    </message>
    <message>
        <source>No backup copy could be made</source>
        <translation>Не удалось сделать резервную копию</translation>
    </message>
    <message>
        <source>No backup copy and no rollback journal can be made</source>
        <translation>Нельзя сделать ни резервную копию, ни журнал отката</translation>
    </message>
    <message>
        <source>Save without one</source>
        <translation>Сохранить без неё</translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation>Сохранить без них</translation>
    </message>
    <message>
        <source>A crash during this save could leave the file damaged</source>
        <translation>Сбой во время такого сохранения может повредить файл</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Неверный формат BMP-рисунка</translation>
    </message>
    <message>
        <source>The portrait must be %1 by %2 pixels</source>
        <translation>Портрет должен быть размером %1 на %2 точки</translation>
    </message>
    <message>
        <source>is %1 by %2</source>
        <translation>имеет размер %1 на %2</translation>
    </message>
    <message>
        <source>Only BMP pictures can be imported</source>
        <translation>Загружать можно только рисунки BMP</translation>
    </message>
    <message>
        <source>The picture could not be encoded as BMP</source>
        <translation>Не удалось записать рисунок в формате BMP</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не папка</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <source>Cannot read folder</source>
        <translation>Не удаётся прочитать папку</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>портрет</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>другие байты</translation>
    </message>
    <message>
        <source>absent in the copy</source>
        <translation>нет в копии</translation>
    </message>
    <message>
        <source>present in the copy</source>
        <translation>есть в копии</translation>
    </message>
    <message>
        <source>another kind of file</source>
        <translation>файл другого вида</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>она пуста</translation>
    </message>
    <message>
        <source>its records lie elsewhere</source>
        <translation>её записи лежат в другом месте</translation>
    </message>
    <message>
        <source>another layout</source>
        <translation>другое устройство файла</translation>
    </message>
    <message>
        <source>It cannot be read whole</source>
        <translation>Её не удаётся прочитать целиком</translation>
    </message>
    <message>
        <source>holds no whole character record</source>
        <translation>не содержит целой записи персонажа</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
</context>
<context>
    <name>charsmith::TForm1</name>
    <message>
        <source>MЖ:</source>
        <translation>MЖ:</translation>
    </message>
    <message>
        <source>МД:</source>
        <translation>МД:</translation>
    </message>
    <message>
        <source>ОБ:</source>
        <translation>ОБ:</translation>
    </message>
    <message>
        <source>СК:</source>
        <translation>СК:</translation>
    </message>
    <message>
        <source>ЛВ:</source>
        <translation>ЛВ:</translation>
    </message>
    <message>
        <source>ИН:</source>
        <translation>ИН:</translation>
    </message>
    <message>
        <source>СЛ:</source>
        <translation>СЛ:</translation>
    </message>
    <message>
        <source>ОЖ:</source>
        <translation>ОЖ:</translation>
    </message>
    <message>
        <source>ОА:</source>
        <translation>ОА:</translation>
    </message>
    <message>
        <source>СВ:</source>
        <translation>СВ:</translation>
    </message>
    <message>
        <source>АФ:</source>
        <translation>АФ:</translation>
    </message>
    <message>
        <source>КФ:</source>
        <translation>КФ:</translation>
    </message>
    <message>
        <source>ЖД:</source>
        <translation>ЖД:</translation>
    </message>
    <message>
        <source>НФ:</source>
        <translation>НФ:</translation>
    </message>
    <message>
        <source>ЛБ:</source>
        <translation>ЛБ:</translation>
    </message>
    <message>
        <source>ВС:</source>
        <translation>ВС:</translation>
    </message>
    <message>
        <source>%1, first value: 0-%2; a larger number wraps around</source>
        <translation>%1, первое значение: 0-%2; большее число переходит через ноль</translation>
    </message>
    <message>
        <source>%1, second value: 0-%2; a larger number wraps around</source>
        <translation>%1, второе значение: 0-%2; большее число переходит через ноль</translation>
    </message>
    <message>
        <source>Charsmith by Velmar v.%1</source>
        <translation>Charsmith by Velmar v.%1</translation>
    </message>
    <message>
        <source>The characters of the file</source>
        <translation>Персонажи файла</translation>
    </message>
    <message>
        <source>The character&apos;s name (16 letters of the game at most)</source>
        <translation>Имя персонажа (не более 16 букв игры)</translation>
    </message>
    <message>
        <source>%1: second value, then first value</source>
        <translation>%1: второе значение, затем первое</translation>
    </message>
    <message>
        <source>Portrait, 32 x 32 pixels in the game&apos;s palette</source>
        <translation>Портрет, 32 x 32 точки в палитре игры</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Сохранить файл</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>The picture&apos;s colours are not the game&apos;s palette.</source>
        <translation>Цвета рисунка не из палитры игры.</translation>
    </message>
    <message>
        <source>Match colours</source>
        <translation>Подобрать цвета</translation>
    </message>
    <message>
        <source>Keep pixel values</source>
        <translation>Оставить номера цветов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>портрет</translation>
    </message>
    <message>
        <source>Export character...</source>
        <translation>Сохранить персонажа...</translation>
    </message>
    <message>
        <source>Import character...</source>
        <translation>Загрузить персонажа...</translation>
    </message>
    <message>
        <source>Which character of &quot;%1&quot;?</source>
        <translation>Какого персонажа из «%1»?</translation>
    </message>
    <message>
        <source>Export the portrait as a BMP picture</source>
        <translation>Экспорт портрета в картинку BMP</translation>
    </message>
    <message>
        <source>Import a BMP picture as the portrait</source>
        <translation>Импорт картинки BMP как портрета</translation>
    </message>
    <message>
        <source>Export the character as a character file</source>
        <translation>Экспорт персонажа в файл персонажа</translation>
    </message>
    <message>
        <source>Import a character from a character file or saved game</source>
        <translation>Импорт персонажа из файла персонажа или сохранённой игры</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Charsmith&lt;/h3&gt;&lt;p&gt;Edits the characters of the game&apos;s character files (*.CHR) and saved games (*.GAM). The list shows the game files of the game folder and of its subfolders; a click opens one and keeps other programs out of it until it is saved or another is chosen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Values.&lt;/b&gt; Each attribute has two values, 0 to 255: the left edit is the second value, the right one the first. LP (life points) and AP (astral points) have two values each, 0 to 65535, in the same order. A larger number wraps around; the edit shows what will be saved once you leave it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Name.&lt;/b&gt; Up to 16 letters of the game; letters the game cannot store are refused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Portrait.&lt;/b&gt; Export writes a 32 x 32 BMP picture; import reads one back, matching its colours to the game&apos;s palette when they differ.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Copies.&lt;/b&gt; Each save first copies the file into the folder &lt;i&gt;backups&lt;/i&gt; beside it (the newest ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys.&lt;/b&gt; Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Tab next field, F1 this page. The list&apos;s context menu offers the same, and the language.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Charsmith&lt;/h3&gt;&lt;p&gt;Редактирует персонажей файлов персонажей (*.CHR) и сохранённых игр (*.GAM). В списке — файлы игры из папки игры и её подпапок; щелчок открывает файл и не пускает в него другие программы, пока он не сохранён или не выбран другой.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Значения.&lt;/b&gt; У каждого свойства два значения, от 0 до 255: левое поле — второе значение, правое — первое. У ОЖ (очки жизни) и ОА (очки астрала) по два значения от 0 до 65535 в том же порядке. Большее число переходит через ноль; уйдя из поля, вы увидите, что будет сохранено.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Имя.&lt;/b&gt; До 16 букв игры; буквы, которые игра не может хранить, не принимаются.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Портрет.&lt;/b&gt; «Сохранить» записывает картинку BMP 32 x 32; «Загрузить» читает её обратно и, если цвета другие, подбирает их по палитре игры.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Копии.&lt;/b&gt; Перед каждым сохранением файл копируется в папку &lt;i&gt;backups&lt;/i&gt; рядом с ним (хранятся десять новых); Ctrl+R восстанавливает копию. Папка игры и язык запоминаются в ваших настройках.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Клавиши.&lt;/b&gt; Ctrl+S — сохранить, Ctrl+O — другая папка игры, Ctrl+R — восстановить копию, Ctrl+Z — отменить, Ctrl+Shift+Z или Ctrl+Y — повторить, Tab — следующее поле, F1 — эта страница. То же и выбор языка — в контекстном меню списка.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>gui::FileDialog</name>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>gui::HelpWindow</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Free software under the MIT licence: use, copy, change and share it.&lt;/p&gt;&lt;p&gt;Built with Qt %3 (LGPL 3), running on Qt %4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Свободная программа под лицензией MIT: её можно использовать, копировать, менять и распространять.&lt;/p&gt;&lt;p&gt;Собрана с Qt %3 (LGPL 3), работает на Qt %4.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>namesmith::TForm1</name>
    <message>
        <source>Party member 1</source>
        <translation>Член отряда 1</translation>
    </message>
    <message>
        <source>Party member 2</source>
        <translation>Член отряда 2</translation>
    </message>
    <message>
        <source>Party member 3</source>
        <translation>Член отряда 3</translation>
    </message>
    <message>
        <source>Party member 4</source>
        <translation>Член отряда 4</translation>
    </message>
    <message>
        <source>Party member 5</source>
        <translation>Член отряда 5</translation>
    </message>
    <message>
        <source>Party member 6</source>
        <translation>Член отряда 6</translation>
    </message>
    <message>
        <source>Companion</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Namesmith by Velmar</source>
        <translation>Namesmith by Velmar</translation>
    </message>
    <message>
        <source>no character here</source>
        <translation>здесь нет персонажа</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Namesmith&lt;/h3&gt;&lt;p&gt;Renames the characters of the game&apos;s character files (*.CHR) and saved games (*.GAM). The list shows the game files of the game folder and of its subfolders; a click opens one and keeps other programs out of it until it is saved or another is chosen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Names.&lt;/b&gt; A character file has one name; a saved game has six party members and the companion, top to bottom (each edit says which when you point at it). A place without a character cannot be named. Up to 16 letters of the game; letters the game cannot store are refused.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Copies.&lt;/b&gt; Each save first copies the file into the folder &lt;i&gt;backups&lt;/i&gt; beside it (the newest ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys.&lt;/b&gt; Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Tab next name, F1 this page. The list&apos;s context menu offers the same, and the language.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Namesmith&lt;/h3&gt;&lt;p&gt;Переименовывает персонажей файлов персонажей (*.CHR) и сохранённых игр (*.GAM). В списке — файлы игры из папки игры и её подпапок; щелчок открывает файл и не пускает в него другие программы, пока он не сохранён или не выбран другой.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Имена.&lt;/b&gt; В файле персонажа одно имя; в сохранённой игре шесть членов отряда и спутник, сверху вниз (подсказка у поля говорит, чьё оно). Место без персонажа назвать нельзя. До 16 букв игры; буквы, которые игра не может хранить, не принимаются.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Копии.&lt;/b&gt; Перед каждым сохранением файл копируется в папку &lt;i&gt;backups&lt;/i&gt; рядом с ним (хранятся десять новых); Ctrl+R восстанавливает копию. Папка игры и язык запоминаются в ваших настройках.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Клавиши.&lt;/b&gt; Ctrl+S — сохранить, Ctrl+O — другая папка игры, Ctrl+R — восстановить копию, Ctrl+Z — отменить, Ctrl+Shift+Z или Ctrl+Y — повторить, Tab — следующее имя, F1 — эта страница. То же и выбор языка — в контекстном меню списка.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>session::FolderOpener</name>
    <message>
        <source>Choose the game folder</source>
        <translation>Выберите папку игры</translation>
    </message>
    <message>
        <source>No game files here. Press Ctrl+O or drop the game folder here.</source>
        <translation>Здесь нет файлов игры. Нажмите Ctrl+O или перетащите сюда папку игры.</translation>
    </message>
    <message>
        <source>Open game folder...</source>
        <translation>Открыть папку игры...</translation>
    </message>
</context>
<context>
    <name>session::RestoreDialog</name>
    <message>
        <source>it cannot be read</source>
        <translation>её нельзя прочитать</translation>
    </message>
    <message>
        <source>another kind of file</source>
        <translation>файл другого вида</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>она пуста</translation>
    </message>
    <message>
        <source>its records lie elsewhere (another layout)</source>
        <translation>записи в ней лежат в другом месте (другое устройство файла)</translation>
    </message>
    <message>
        <source>No. %1, %2</source>
        <translation>№ %1, %2</translation>
    </message>
    <message>
        <source>Slot %1, %2: absent in the copy</source>
        <translation>Место %1, %2: нет в копии</translation>
    </message>
    <message>
        <source>Slot %1, %2: present in the copy</source>
        <translation>Место %1, %2: есть только в копии</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>портрет</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>другие байты</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Место %1, %2: %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <translation>Восстановить нельзя: %1</translation>
    </message>
    <message>
        <source>The same as the file.</source>
        <translation>Совпадает с файлом.</translation>
    </message>
    <message>
        <source>Restore a backup of &quot;%1&quot;</source>
        <translation>Восстановление резервной копии «%1»</translation>
    </message>
    <message>
        <source>There is no backup copy of this file yet.</source>
        <translation>Резервных копий этого файла пока нет.</translation>
    </message>
    <message>
        <source>The copies, newest first, and what restoring one changes:</source>
        <translation>Копии, новые сверху, и что изменит восстановление каждой:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>session::WindowBinding</name>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>“%1” was changed by another program. Reload it? Your unsaved edits will be lost.</source>
        <translation>«%1» изменён другой программой. Загрузить его заново? Несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>“%1” was changed by another program.</source>
        <translation>«%1» изменён другой программой.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Keep my edits</source>
        <translation>Оставить мои изменения</translation>
    </message>
    <message>
        <source>Restore the copy? Your unsaved edits to &quot;%1&quot; will be lost.</source>
        <translation>Восстановить копию? Несохранённые изменения в «%1» будут потеряны.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Restore a backup of &quot;%1&quot;...</source>
        <translation>Восстановить резервную копию «%1»...</translation>
    </message>
    <message>
        <source>Restore a backup...</source>
        <translation>Восстановить резервную копию...</translation>
    </message>
    <message>
        <source>Saved %1 at %2</source>
        <translation>%1 сохранён в %2</translation>
    </message>
    <message>
        <source>Saved %1 at %2; copy No. %3 in backups</source>
        <translation>%1 сохранён в %2; копия № %3 в backups</translation>
    </message>
    <message>
        <source>%1 help</source>
        <translation>Справка %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>О программе %1...</translation>
    </message>
</context>
</TS>
