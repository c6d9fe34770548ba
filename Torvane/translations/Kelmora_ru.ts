<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Kelmora</source>
        <translation>Кельмора</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Start window</source>
        <translation>Окно запуска</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Vehicle types</source>
        <translation>Типы ТС</translation>
    </message>
    <message>
        <source>Vehicle body types</source>
        <translation>Типы кузовов</translation>
    </message>
    <message>
        <source>Vehicle models</source>
        <translation>Модели ТС</translation>
    </message>
    <message>
        <source>Vehicle transmission types</source>
        <translation>Типы трансмиссий</translation>
    </message>
    <message>
        <source>People document types</source>
        <translation>Виды документов</translation>
    </message>
    <message>
        <source>Appraisers</source>
        <translation>Оценщики</translation>
    </message>
    <message>
        <source>Appraisal companies</source>
        <translation>Оценочные компании</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Банки</translation>
    </message>
    <message>
        <source>Vehicle brends</source>
        <translation>Марки ТС</translation>
    </message>
    <message>
        <source>Pluggins</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>History of values</source>
        <translation>История значений</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Не реализовано</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Не реализовано</translation>
    </message>
    <message>
        <source>NOT IMPLEMENTED</source>
        <translation>НЕ РЕАЛИЗОВАНО</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>mainToolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Select target directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>No template is ticked: tick the templates to make the documents from.</source>
        <translation>Не отмечен ни один шаблон: отметьте шаблоны, по которым сформировать документы.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Data was modified</source>
        <translation>Данные изменены</translation>
    </message>
    <message>
        <source>Would you like to save them?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Not save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Kelmora Files (*.zip *.kmd)</source>
        <translation>Файлы оценок (*.zip *.kmd)</translation>
    </message>
    <message>
        <source>Unable to open the evaluation file %1</source>
        <translation>Не удалось открыть файл оценки %1</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Kelmora Files (*.kmd)</source>
        <translation>Файлы оценок (*.kmd)</translation>
    </message>
    <message>
        <source>Unable to save the evaluation file %1</source>
        <translation>Не удалось сохранить файл оценки %1</translation>
    </message>
    <message>
        <source>Unable to save the evaluation file %1: %2</source>
        <translation>Не удалось сохранить файл оценки %1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The length of VIN-code is not 17 as usial. Are you ready ?</source>
        <translation>Длина VIN-кода не равна обычным 17 знакам. Продолжить?</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Documents directory</source>
        <translation>Папка документов</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>ask for override documents</source>
        <translation>спрашивать перед перезаписью документов</translation>
    </message>
    <message>
        <source>open generated</source>
        <translation>открывать сформированные</translation>
    </message>
    <message>
        <source>Generate from selected</source>
        <translation>Сформировать по выбранным</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add criterion</source>
        <translation>Добавить критерий</translation>
    </message>
    <message>
        <source>Remove criterion</source>
        <translation>Удалить критерий</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>A you sure</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Continue switching to new customer type ?</source>
        <translation>Продолжить переключение на другой вид заказчика?</translation>
    </message>
    <message>
        <source>Continue switching to new owner type ?</source>
        <translation>Продолжить переключение на другой вид собственника?</translation>
    </message>
    <message>
        <source>Limit of appraisers is reached</source>
        <translation>Достигнуто наибольшее число оценщиков</translation>
    </message>
    <message>
        <source>Open photo</source>
        <translation>Открыть фото</translation>
    </message>
    <message>
        <source>Photo files (*.jpg *.png *.gif)</source>
        <translation>Файлы фотографий (*.jpg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>TorvaneModel</name>
    <message>
        <source>Input data</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Agreement, task</source>
        <translation>Договор, задание</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Собственник</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Транспортное средство</translation>
    </message>
    <message>
        <source>Appraisers</source>
        <translation>Оценщики</translation>
    </message>
    <message>
        <source>Photos of the object evaluation</source>
        <translation>Фотографии объекта оценки</translation>
    </message>
    <message>
        <source>Market analysis</source>
        <translation>Анализ рынка</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Equipment and repair</source>
        <translation>Комплектация и ремонт</translation>
    </message>
    <message>
        <source>Cost approach</source>
        <translation>Затратный подход</translation>
    </message>
    <message>
        <source>Comparative approach</source>
        <translation>Сравнительный подход</translation>
    </message>
    <message>
        <source>Harmonization of approaches</source>
        <translation>Согласование результатов</translation>
    </message>
    <message>
        <source>Output documents</source>
        <translation>Выходные документы</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Пакет документов</translation>
    </message>
</context>
<context>
    <name>PropertiesWindow</name>
    <message>
        <source>Properties</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select target directory</source>
        <translation>Выберите папку для документов</translation>
    </message>
    <message>
        <source>Select evaluations directory</source>
        <translation>Выберите папку для файлов оценок</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>StartWindow</source>
        <translation>Кельмора</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TemplatesToDocumentsBatchW</name>
    <message>
        <source>Override file</source>
        <translation>Перезапись файла</translation>
    </message>
    <message>
        <source>File %1 is exists, override ?</source>
        <translation>Файл %1 уже существует. Перезаписать?</translation>
    </message>
</context>
<context>
    <name>EquipmentTableModel</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Equpment name</source>
        <translation>Наименование оборудования</translation>
    </message>
    <message>
        <source>Equipment cost</source>
        <translation>Стоимость оборудования</translation>
    </message>
    <message>
        <source>Source of price</source>
        <translation>Источник цены</translation>
    </message>
    <message>
        <source>Cost of work</source>
        <translation>Стоимость работ</translation>
    </message>
    <message>
        <source>Wear, %</source>
        <translation>Износ, %</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Износ</translation>
    </message>
    <message>
        <source>Appended equpment name</source>
        <translation>Наименование установленного оборудования</translation>
    </message>
    <message>
        <source>Appended equipment cost</source>
        <translation>Стоимость установленного оборудования</translation>
    </message>
    <message>
        <source>Source of price for appended equipment</source>
        <translation>Источник цены установленного оборудования</translation>
    </message>
    <message>
        <source>Appended wear, %</source>
        <translation>Износ установленного, %</translation>
    </message>
    <message>
        <source>Replaced equpment name</source>
        <translation>Наименование снятого оборудования</translation>
    </message>
    <message>
        <source>Replaced equipment cost</source>
        <translation>Стоимость снятого оборудования</translation>
    </message>
    <message>
        <source>Source of price for replaced equipment</source>
        <translation>Источник цены снятого оборудования</translation>
    </message>
    <message>
        <source>Replaced wear</source>
        <translation>Износ снятого</translation>
    </message>
</context>
<context>
    <name>CriterionTableModel</name>
    <message>
        <source>Overall, %</source>
        <translation>Итого, %</translation>
    </message>
    <message>
        <source>Criterion name</source>
        <translation>Наименование критерия</translation>
    </message>
</context>
<context>
    <name>HarmonizationTableModel</name>
    <message>
        <source>Approach</source>
        <translation>Подход</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес, %</translation>
    </message>
</context>
</TS>
