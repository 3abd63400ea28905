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
        <source>The file is in use by another program</source>
        <translation>Файл занят другой программой</translation>
    </message>
    <message>
        <source>The file is open in this program as the game file being edited</source>
        <translation>Этот файл открыт в программе как редактируемый файл игры</translation>
    </message>
    <message>
        <source>The transfer ended early</source>
        <translation>Передача данных оборвалась</translation>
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
        <source>other users may write it</source>
        <translation>другие пользователи могут его изменять</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Неверный формат BMP-рисунка</translation>
    </message>
    <message>
        <source>Only BMP pictures can be imported</source>
        <translation>Загружать можно только рисунки BMP</translation>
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
        <source>other bytes</source>
        <translation>другие байты</translation>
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
        <source>It cannot be read whole</source>
        <translation>Её не удаётся прочитать целиком</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать папку &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;</source>
        <translation>Не удаётся прочитать папку &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the names &quot;%1&quot; to &quot;%2&quot; are all taken</source>
        <translation>все имена от &quot;%1&quot; до &quot;%2&quot; заняты</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1. The file was left as it was.</source>
        <translation>%1. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне границ (%1)</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Недопустимое приведение класса</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ресурс %1 не найден</translation>
    </message>
    <message>
        <source>No backup copy could be made (%1)</source>
        <translation>Не удалось сделать резервную копию (%1)</translation>
    </message>
    <message>
        <source>No backup copy and no rollback journal can be made (%1; %2)</source>
        <translation>Нельзя сделать ни резервную копию, ни журнал отката (%1; %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>Это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a character device, not a regular file</source>
        <translation>Это символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a block device, not a regular file</source>
        <translation>Это блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a special file, not a regular file</source>
        <translation>Это особый файл, а не обычный файл</translation>
    </message>
    <message>
        <source>%1. No file was made.</source>
        <translation>%1. Файл не создан.</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Список строк не допускает повторов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no whole character record (%2 bytes)</source>
        <translation>В &quot;%1&quot; нет целой записи персонажа (%2 байт)</translation>
    </message>
    <message>
        <source>its records lie elsewhere (another layout)</source>
        <translation>его записи лежат в другом месте (другое устройство файла)</translation>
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
        <source>Slot %1, %2: %3</source>
        <translation>Место %1, %2: %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after it was opened; nothing was written. Pick the file again to load it.</source>
        <translation>Файл &quot;%1&quot; изменён другой программой после открытия; ничего не записано. Выберите файл снова, чтобы загрузить его.</translation>
    </message>
    <message>
        <source>The last save of &quot;%1&quot; did not finish; the file was put back as it was before that save.</source>
        <translation>Последнее сохранение &quot;%1&quot; не завершилось; файл возвращён к виду до того сохранения.</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; was left alone: %2. The file was opened as it is.</source>
        <translation>Журнал отката файла &quot;%1&quot; не тронут: %2. Файл открыт как есть.</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>его не удалось прочитать (%1)</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; was written by another version of these programs</source>
        <translation>Журнал отката файла &quot;%1&quot; записан другой версией этих программ</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; does not fit the layout of the file</source>
        <translation>Журнал отката файла &quot;%1&quot; не подходит к устройству файла</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; does not match the file (it changed since that save)</source>
        <translation>Журнал отката файла &quot;%1&quot; не совпадает с файлом (файл изменился после того сохранения)</translation>
    </message>
    <message>
        <source>Its save journal could not be compared with it (%1)</source>
        <translation>Его журнал сохранения не удалось сравнить с ним (%1)</translation>
    </message>
    <message>
        <source>Its last save did not finish, and it could not be put back as it was (%1); its save journal is kept</source>
        <translation>Его последнее сохранение не завершилось, и вернуть его к прежнему виду не удалось (%1); журнал сохранения оставлен</translation>
    </message>
    <message>
        <source>%1; the file was left as it is and the journal kept as &quot;%2&quot;.</source>
        <translation>%1; файл оставлен как есть, а журнал сохранён как &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1; the file was left as it is, and the journal &quot;%2&quot; could not be set aside (%3).</source>
        <translation>%1; файл оставлен как есть, а журнал &quot;%2&quot; не удалось отложить (%3).</translation>
    </message>
    <message>
        <source>The file was saved, but its save journal &quot;%1&quot; could not be deleted (%2)</source>
        <translation>Файл сохранён, но его журнал сохранения &quot;%1&quot; не удалось удалить (%2)</translation>
    </message>
    <message>
        <source>%1. The file could not be put back as it was (%2); pick it again to put it back and see what it holds.</source>
        <translation>%1. Файл не удалось вернуть к прежнему виду (%2); выберите его снова, чтобы вернуть его и посмотреть, что в нём.</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Ничего не записано.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; takes %2 bytes in the game&apos;s encoding; at most %3 fit.</source>
        <translation>Имя &quot;%1&quot; занимает %2 байт в кодировке игры; помещается не более %3.</translation>
    </message>
    <message>
        <source>The name holds letters the game cannot store: %1.</source>
        <translation>Буквы %1 игра сохранить не может: имя не принято.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as BMP. No file was written.</source>
        <translation>Картинку не удалось закодировать в BMP. Файл не записан.</translation>
    </message>
    <message>
        <source>The portrait must be %1 by %1 pixels; &quot;%2&quot; is %3 by %4.</source>
        <translation>Портрет должен быть размером %1 на %1 точки; &quot;%2&quot; имеет размер %3 на %4.</translation>
    </message>
    <message>
        <source>No. %1, %2 UTC</source>
        <translation>№ %1, %2 UTC</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>её не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1. Save without one?</source>
        <translation>%1. Сохранить без неё?</translation>
    </message>
    <message>
        <source>%1. Save without them? A crash during this save could leave the file damaged.</source>
        <translation>%1. Сохранить без них? Сбой во время этого сохранения может повредить файл.</translation>
    </message>
    <message>
        <source>%1: %2 does not fit the field (0 to %3); %4 is saved, as the window saves it</source>
        <translation>%1: %2 не помещается в поле (от 0 до %3); сохранено %4, как сохраняет окно</translation>
    </message>
    <message>
        <source>--slot is needed</source>
        <translation>нужен --slot</translation>
    </message>
    <message>
        <source>--slot takes a number from 1 to %1</source>
        <translation>--slot принимает число от 1 до %1</translation>
    </message>
    <message>
        <source>There is no character in slot %1 of &quot;%2&quot;</source>
        <translation>На месте %1 в &quot;%2&quot; нет персонажа</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>Сохранено: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing to change in &quot;%1&quot;.</source>
        <translation>В &quot;%1&quot; нечего менять.</translation>
    </message>
    <message>
        <source>--%1 takes two numbers: A,B</source>
        <translation>--%1 принимает два числа: A,B</translation>
    </message>
    <message>
        <source>--value takes CODE=V, CODE being an attribute&apos;s code and 1 or 2 (CR1, VI2), or LP1, LP2, AP1, AP2: %1</source>
        <translation>--value принимает КОД=V, где КОД — код атрибута и 1 или 2 (CR1, VI2) либо LP1, LP2, AP1, AP2: %1</translation>
    </message>
    <message>
        <source>--value takes a whole number from 0 to 4294967295: %1</source>
        <translation>--value принимает целое число от 0 до 4294967295: %1</translation>
    </message>
    <message>
        <source>set needs --name, --value, --lp or --ap</source>
        <translation>set нужен --name, --value, --lp или --ap</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Нет такого файла</translation>
    </message>
    <message>
        <source>It is not a file of a game&apos;s size</source>
        <translation>Это не файл размера игрового файла</translation>
    </message>
    <message>
        <source>slot %1, %2</source>
        <translation>место %1, %2</translation>
    </message>
    <message>
        <source>Neither file is a game file (*.CHR or *.GAM)</source>
        <translation>Ни один из файлов не игровой (*.CHR или *.GAM)</translation>
    </message>
    <message>
        <source>A character file and a saved game cannot be compared</source>
        <translation>Файл персонажа и сохранённую игру сравнить нельзя</translation>
    </message>
    <message>
        <source>portrait takes --export OUT.bmp or --import IN.bmp</source>
        <translation>portrait принимает --export OUT.bmp или --import IN.bmp</translation>
    </message>
    <message>
        <source>--keep-pixel-values goes with --import</source>
        <translation>--keep-pixel-values идёт вместе с --import</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the game file itself</source>
        <translation>&quot;%1&quot; — это сам игровой файл</translation>
    </message>
    <message>
        <source>Wrote &quot;%1&quot;.</source>
        <translation>Записано: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is empty</source>
        <translation>Картинка &quot;%1&quot; пуста</translation>
    </message>
    <message>
        <source>--keep-pixel-values needs an 8-bit picture; this one has %1 bits a pixel</source>
        <translation>--keep-pixel-values нужна 8-битная картинка; у этой %1 бит на точку</translation>
    </message>
    <message>
        <source>The picture&apos;s colours are not the game&apos;s palette: each pixel takes the nearest of its colours (--keep-pixel-values keeps the pixel values).</source>
        <translation>Цвета картинки не из палитры игры: каждая точка берёт ближайший из её цветов (--keep-pixel-values сохраняет значения точек).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a backup copy of the file (gamesmith backups lists them)</source>
        <translation>&quot;%1&quot; — не резервная копия этого файла (их перечисляет gamesmith backups)</translation>
    </message>
    <message>
        <source>The copy %1 cannot be restored: %2</source>
        <translation>Копию %1 восстановить нельзя: %2</translation>
    </message>
    <message>
        <source>Restored %1 into &quot;%2&quot;; what the file held before is its newest backup copy.</source>
        <translation>Копия %1 восстановлена в &quot;%2&quot;; прежнее содержимое файла — его новейшая резервная копия.</translation>
    </message>
    <message>
        <source>A command is needed (gamesmith --help lists them)</source>
        <translation>Нужна команда (их перечисляет gamesmith --help)</translation>
    </message>
    <message>
        <source>Unknown command: %1 (gamesmith --help lists them)</source>
        <translation>Неизвестная команда: %1 (команды перечисляет gamesmith --help)</translation>
    </message>
    <message>
        <source>%1 takes no --%2</source>
        <translation>%1 не принимает --%2</translation>
    </message>
    <message>
        <source>Usage: gamesmith %1 %2</source>
        <translation>Использование: gamesmith %1 %2</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>документе</translation>
    </message>
    <message>
        <source>The edits are for a %1, not a %2</source>
        <translation>Правки сделаны для «%1», а не для «%2»</translation>
    </message>
    <message>
        <source>The edits are for a saved game whose records lie elsewhere (&quot;firstRecordOffset&quot;)</source>
        <translation>Правки сделаны для сохранённой игры, записи которой лежат в другом месте (&quot;firstRecordOffset&quot;)</translation>
    </message>
    <message>
        <source>The document has no &quot;characters&quot; list</source>
        <translation>В документе нет списка &quot;characters&quot;</translation>
    </message>
    <message>
        <source>Slot %1 is given twice</source>
        <translation>Место %1 указано дважды</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot; in %2</source>
        <translation>Неизвестный ключ &quot;%1&quot; в %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to %2</source>
        <translation>%1: нужно целое число от 0 до %2</translation>
    </message>
    <message>
        <source>Each entry of &quot;characters&quot; must be an object</source>
        <translation>Каждая запись &quot;characters&quot; должна быть объектом</translation>
    </message>
    <message>
        <source>Each character needs its &quot;slot&quot;, from 1 to %1</source>
        <translation>Каждому персонажу нужен свой &quot;slot&quot;, от 1 до %1</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>месте %1</translation>
    </message>
    <message>
        <source>There is no character in slot %1 of the file</source>
        <translation>На месте %1 в файле нет персонажа</translation>
    </message>
    <message>
        <source>The list name of %1 is not the file&apos;s (it is not edited): the edits are for another file</source>
        <translation>Имя в списке на %1 не совпадает с файлом (его не правят): правки сделаны для другого файла</translation>
    </message>
    <message>
        <source>The name of %1 must be a text</source>
        <translation>Имя на %1 должно быть текстом</translation>
    </message>
    <message>
        <source>The attributes of %1 must be an object of codes</source>
        <translation>Атрибуты на %1 должны быть объектом с кодами</translation>
    </message>
    <message>
        <source>the attributes of %1</source>
        <translation>атрибутах на %1</translation>
    </message>
    <message>
        <source>%1 of %2 must be a list of two numbers</source>
        <translation>%1 на %2 должно быть списком из двух чисел</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>The portrait of %1 must be a list of 1024 palette indices</source>
        <translation>Портрет на %1 должен быть списком из 1024 номеров палитры</translation>
    </message>
    <message>
        <source>Each palette index of the portrait of %1</source>
        <translation>Каждый номер палитры портрета на %1</translation>
    </message>
    <message>
        <source>The edits are no JSON document: %1 at byte %2</source>
        <translation>Правки — не документ JSON: %1 в байте %2</translation>
    </message>
    <message>
        <source>The edits must be a JSON object</source>
        <translation>Правки должны быть объектом JSON</translation>
    </message>
    <message>
        <source>Slot %1: %2 (list name %3)</source>
        <translation>Место %1: %2 (имя в списке %3)</translation>
    </message>
    <message>
        <source>character file</source>
        <translation>файл персонажа</translation>
    </message>
    <message>
        <source>saved game, first record at byte %1</source>
        <translation>сохранённая игра, первая запись с байта %1</translation>
    </message>
    <message>
        <source>saved game, too short to say where its records lie</source>
        <translation>сохранённая игра, слишком короткая, чтобы сказать, где её записи</translation>
    </message>
    <message>
        <source>%1: %2, 1 character</source>
        <translation>%1: %2, персонажей: 1</translation>
    </message>
    <message>
        <source>%1: %2, %3 characters</source>
        <translation>%1: %2, персонажей: %3</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Различий нет.</translation>
    </message>
    <message>
        <source>Slot %1, %2: only in %3</source>
        <translation>Место %1, %2: только в %3</translation>
    </message>
    <message>
        <source>Slot %1, %2:</source>
        <translation>Место %1, %2:</translation>
    </message>
    <message>
        <source>Other bytes differ.</source>
        <translation>Другие байты различаются.</translation>
    </message>
    <message>
        <source>No backup copies.</source>
        <translation>Резервных копий нет.</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>восстановить нельзя: %1</translation>
    </message>
    <message>
        <source>the same as the file</source>
        <translation>такая же, как файл</translation>
    </message>
    <message>
        <source>Not a game file (*.CHR or *.GAM): %1</source>
        <translation>Не игровой файл (*.CHR или *.GAM): %1</translation>
    </message>
    <message>
        <source>Unknown language: %1 (en or ru)</source>
        <translation>Неизвестный язык: %1 (en или ru)</translation>
    </message>
    <message>
        <source>The copy &quot;%1&quot; has the highest number a copy can have; move it out of the folder to go on</source>
        <translation>У копии &quot;%1&quot; самый большой номер, какой может быть у копии; уберите её из папки, чтобы продолжить</translation>
    </message>
    <message>
        <source>The name is taken by a file of another user</source>
        <translation>Это имя занято файлом другого пользователя</translation>
    </message>
    <message>
        <source>No rollback journal can be made (%1)</source>
        <translation>Нельзя сделать журнал отката (%1)</translation>
    </message>
    <message>
        <source>%1. Save without it? A crash during this save could leave the file damaged.</source>
        <translation>%1. Сохранить без него? Сбой во время этого сохранения может повредить файл.</translation>
    </message>
    <message>
        <source>%1 Nothing was saved; %2 saves without it.</source>
        <translation>%1 Ничего не сохранено; %2 сохраняет без этого.</translation>
    </message>
    <message>
        <source>%1 Saving without it (%2).</source>
        <translation>%1 Сохраняю без этого (%2).</translation>
    </message>
    <message>
        <source>A rollback journal of &quot;%1&quot; cannot be read whole (it is cut short or damaged)</source>
        <translation>Журнал отката файла &quot;%1&quot; не читается целиком (он оборван или повреждён)</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>файл для него слишком велик</translation>
    </message>
    <message>
        <source>The copy was put back in &quot;%1&quot;, but the file could not be read again: %2</source>
        <translation>Копия возвращена в &quot;%1&quot;, но файл не удалось прочитать снова: %2</translation>
    </message>
    <message>
        <source>The standard input holds more than %1 bytes</source>
        <translation>На стандартном вводе больше %1 байт</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is given twice in one object</source>
        <translation>Ключ &quot;%1&quot; указан дважды в одном объекте</translation>
    </message>
    <message>
        <source>The name holds a control character (%1)</source>
        <translation>В имени есть управляющий символ (%1)</translation>
    </message>
    <message>
        <source>It holds more than %1 bytes</source>
        <translation>В нём больше %1 байт</translation>
    </message>
    <message>
        <source>The program that makes portraits, &quot;%1&quot;, did not run to its end (%2)</source>
        <translation>Программа, которая делает портреты, «%1», не доработала до конца (%2)</translation>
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
    <message>
        <source>length</source>
        <translation>длина</translation>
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
    <message>
        <source>The system watches no more folders for this program: changes that other programs make to the game files will be noticed only when you save.</source>
        <translation>Система больше не следит за папками для этой программы: изменения игровых файлов другими программами будут замечены только при сохранении.</translation>
    </message>
</context>
</TS>
