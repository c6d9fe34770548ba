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
</TS>
