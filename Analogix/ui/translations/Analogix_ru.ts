<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnalogixWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Open selected site</source>
        <translation>Открыть выбранный сайт</translation>
    </message>
    <message>
        <source>Refresh list of sites</source>
        <translation>Обновить список сайтов</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Искать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Extended table</source>
        <translation>Расширенная таблица</translation>
    </message>
    <message>
        <source>Normal table</source>
        <translation>Обычная таблица</translation>
    </message>
    <message>
        <source>Undefined vehicle type</source>
        <translation>Не задан тип ТС</translation>
    </message>
    <message>
        <source>Vehicle type must be setting up first</source>
        <translation>Сначала укажите тип транспортного средства</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Результат поиска</translation>
    </message>
    <message>
        <source>Found %1 vehicle(s), loaded into table - %2</source>
        <translation>Найдено ТС: %1, загружено в таблицу: %2</translation>
    </message>
    <message>
        <source>Process is canceled</source>
        <translation>Поиск прерван</translation>
    </message>
    <message>
        <source>Unable to search vehicles</source>
        <translation>Не удалось выполнить поиск</translation>
    </message>
    <message>
        <source>Error detected while communicate, please repeating later</source>
        <translation>Ошибка связи с сервером, повторите попытку позже</translation>
    </message>
    <message>
        <source>Result code=%1, %2</source>
        <translation>Код результата=%1, %2</translation>
    </message>
</context>
<context>
    <name>AnalogTableModel</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Source price</source>
        <translation>Цена предложения</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Комплектация</translation>
    </message>
    <message>
        <source>Body type</source>
        <translation>Тип кузова</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Рабочий объем</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>КПП</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Actuality</source>
        <translation>Актуальность</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Пробег</translation>
    </message>
</context>
<context>
    <name>AnalogInCalcTableModel</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>IsExclude</source>
        <translation>Исключить</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Source price</source>
        <translation>Цена предложения</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Correction 1</source>
        <translation>Корректировка 1</translation>
    </message>
    <message>
        <source>Correction 2</source>
        <translation>Корректировка 2</translation>
    </message>
</context>
<context>
    <name>CorrectionTableModel</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Корректировка</translation>
    </message>
    <message>
        <source>Correction cost</source>
        <translation>Корректировка, руб</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ConditionCostToolTip</source>
        <translation>Поправка к цене на условия продажи, руб.</translation>
    </message>
    <message>
        <source>LocationCostToolTip</source>
        <translation>Поправка к цене на местоположение, руб.</translation>
    </message>
    <message>
        <source>StateCostToolTip</source>
        <translation>Поправка к цене на техническое состояние, руб.</translation>
    </message>
    <message>
        <source>ActualityCostToolTip</source>
        <translation>Поправка к цене на актуальность предложения, руб.</translation>
    </message>
</context>
<context>
    <name>KnownSearchSiteSource</name>
    <message>
        <source>Known sites</source>
        <translation>Сайты объявлений</translation>
    </message>
</context>
<context>
    <name>SiteBrowser</name>
    <message>
        <source>SiteBrowser</source>
        <translation>Просмотр сайтов</translation>
    </message>
    <message>
        <source>Copy data to analog's table</source>
        <translation>Скопировать данные в таблицу аналогов</translation>
    </message>
    <message>
        <source>Cancel copying</source>
        <translation>Отменить копирование</translation>
    </message>
    <message>
        <source>Go to site %1</source>
        <translation>Перейти на сайт %1</translation>
    </message>
    <message>
        <source>Load site starting ...</source>
        <translation>Загрузка сайта...</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>Loaded done</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>The site browser cannot work while Kelmora runs as the administrator (root): the web engine's sandbox does not run for root. Start Kelmora as an ordinary user, or, to browse without the sandbox, set the environment variable QTWEBENGINE_DISABLE_SANDBOX=1 before starting Kelmora.</source>
        <translation>Просмотр сайтов не работает, когда Кельмора запущена от имени администратора (root): песочница веб-движка для root не работает. Запустите Кельмору от имени обычного пользователя или, чтобы просматривать сайты без песочницы, задайте переменную окружения QTWEBENGINE_DISABLE_SANDBOX=1 перед запуском Кельморы.</translation>
    </message>
    <message>
        <source>Unable to parse web page</source>
        <translation>Не удалось разобрать страницу</translation>
    </message>
    <message>
        <source>Sorry, the parsing of this page is unsupported now</source>
        <translation>Разбор этой страницы пока не поддерживается</translation>
    </message>
    <message>
        <source>Web page parsing result</source>
        <translation>Результат разбора страницы</translation>
    </message>
    <message>
        <source>Found %1 vehicle(s), loaded into table - %2</source>
        <translation>Найдено транспортных средств: %1, загружено в таблицу: %2</translation>
    </message>
    <message>
        <source>Error detected while communicate, please repeating later</source>
        <translation>Ошибка связи с сервером, повторите попытку позже</translation>
    </message>
    <message>
        <source>Web page parse result</source>
        <translation>Результат разбора страницы</translation>
    </message>
    <message>
        <source>Result code=%1, %2</source>
        <translation>Код результата %1, %2</translation>
    </message>
    <message>
        <source>Process is canceled</source>
        <translation>Операция отменена</translation>
    </message>
</context>
</TS>
