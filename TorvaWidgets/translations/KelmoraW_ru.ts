<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppraiserWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Физическое лицо, привлекаемое к оценке</source>
        <translation>Физическое лицо, привлекаемое к оценке</translation>
    </message>
    <message>
        <source>ФИО</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Степень участия</source>
        <translation>Степень участия</translation>
    </message>
    <message>
        <source>Компания, с которой заключен трудовой договор</source>
        <translation>Компания, с которой заключен трудовой договор</translation>
    </message>
    <message>
        <source>Отобразить дополнительную информацию</source>
        <translation>Отобразить дополнительную информацию</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>BankAccountWidget</name>
    <message>
        <source>Банковские реквизиты</source>
        <translation>Банковские реквизиты</translation>
    </message>
    <message>
        <source>БИК</source>
        <translation>БИК</translation>
    </message>
    <message>
        <source>к/счет</source>
        <translation>к/счет</translation>
    </message>
    <message>
        <source>р/счет</source>
        <translation>р/счет</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
</context>
<context>
    <name>BankGuarantyWidget</name>
    <message>
        <source>Сведения о банковской гарантии</source>
        <translation>Сведения о банковской гарантии</translation>
    </message>
    <message>
        <source>№ гарантии</source>
        <translation>№ гарантии</translation>
    </message>
    <message>
        <source>Дата выдачи</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>БИК гаранта</source>
        <translation>БИК гаранта</translation>
    </message>
    <message>
        <source>Банк-гарант</source>
        <translation>Банк-гарант</translation>
    </message>
    <message>
        <source>Сумма гарантии, руб</source>
        <translation>Сумма гарантии, руб</translation>
    </message>
    <message>
        <source>учитывать гарантию</source>
        <translation>учитывать гарантию</translation>
    </message>
</context>
<context>
    <name>CatalogUpdater</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>DateEditWidget</name>
    <message>
        <source>Not a date: type it as 15.03.2015 or 15032015</source>
        <translation>Это не дата: введите её как 15.03.2015 или 15032015</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Укажите файл логотипа</source>
        <translation>Укажите файл логотипа</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Дополнительные сведения</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Failed to loading logo from file</source>
        <translation>Не удалось загрузить логотип из файла</translation>
    </message>
    <message>
        <source>Open logo</source>
        <translation>Открыть логотип</translation>
    </message>
    <message>
        <source>Logo image files (*.jpg *.png)</source>
        <translation>Файлы изображений логотипа (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>PageAppraiserWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Отчество</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Местонахождение</source>
        <translation>Местонахождение</translation>
    </message>
    <message>
        <source>Сведения о членстве в СРО</source>
        <translation>Сведения о членстве в СРО</translation>
    </message>
    <message>
        <source>№ в реестре</source>
        <translation>№ в реестре</translation>
    </message>
    <message>
        <source>Местонахождение СРО</source>
        <translation>Местонахождение СРО</translation>
    </message>
    <message>
        <source>Реквизиты диплома оценщика</source>
        <translation>Реквизиты диплома оценщика</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Дата выдачи</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Кем выдан</source>
        <translation>Кем выдан</translation>
    </message>
    <message>
        <source>Сведения о страховании гражданской ответственности</source>
        <translation>Сведения о страховании гражданской ответственности</translation>
    </message>
    <message>
        <source>Страховой полис</source>
        <translation>Страховой полис</translation>
    </message>
    <message>
        <source>Лимит ответственности, руб.</source>
        <translation>Лимит ответственности, руб.</translation>
    </message>
    <message>
        <source>Стаж работы</source>
        <translation>Стаж работы</translation>
    </message>
    <message>
        <source>Категория оценщика</source>
        <translation>Категория оценщика</translation>
    </message>
    <message>
        <source>Дополнительные сведения</source>
        <translation>Дополнительные сведения</translation>
    </message>
</context>
<context>
    <name>PageOrgAppraiserWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Сведения о страховании гражданской ответственности</source>
        <translation>Сведения о страховании гражданской ответственности</translation>
    </message>
    <message>
        <source>Страховой полис</source>
        <translation>Страховой полис</translation>
    </message>
    <message>
        <source>Дата выдачи</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Выдан</source>
        <translation>Выдан</translation>
    </message>
    <message>
        <source>Лимит ответственности, руб</source>
        <translation>Лимит ответственности, руб</translation>
    </message>
    <message>
        <source>учитывать доп. ответственность</source>
        <translation>учитывать доп. ответственность</translation>
    </message>
</context>
<context>
    <name>PageOrgWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>ИНН</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>КПП</source>
        <translation>КПП</translation>
    </message>
    <message>
        <source>ОГРН</source>
        <translation>ОГРН</translation>
    </message>
    <message>
        <source>Дата ОГРН</source>
        <translation>Дата ОГРН</translation>
    </message>
    <message>
        <source>Местонахождение</source>
        <translation>Местонахождение</translation>
    </message>
    <message>
        <source>Телефон/факс</source>
        <translation>Телефон/факс</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Применяет УСНО</source>
        <translation>Применяет УСНО</translation>
    </message>
    <message>
        <source>Руководитель</source>
        <translation>Руководитель</translation>
    </message>
    <message>
        <source>ФИО (инициалы)</source>
        <translation>ФИО (инициалы)</translation>
    </message>
    <message>
        <source>Должность</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Действует на основании</source>
        <translation>Действует на основании</translation>
    </message>
    <message>
        <source>&lt;i&gt;Заполняется в родительном падеже, например: Иванова И.И.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Заполняется в родительном падеже, например: Иванова И.И.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Бухгалтер</source>
        <translation>Бухгалтер</translation>
    </message>
</context>
<context>
    <name>PagePeopleAppraiserWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>PagePeopleWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Отчество</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Документ</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Дата выдачи</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Адрес регистрации</source>
        <translation>Адрес регистрации</translation>
    </message>
    <message>
        <source>Кем выдан</source>
        <translation>Кем выдан</translation>
    </message>
    <message>
        <source>Телефон/факс</source>
        <translation>Телефон/факс</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>ИНН</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>ОГРН</source>
        <translation>ОГРН</translation>
    </message>
    <message>
        <source>Дата ОГРН</source>
        <translation>Дата ОГРН</translation>
    </message>
    <message>
        <source>Применяет УСНО</source>
        <translation>Применяет УСНО</translation>
    </message>
    <message>
        <source>Бухгалтер</source>
        <translation>Бухгалтер</translation>
    </message>
    <message>
        <source>ФИО (инициалы)</source>
        <translation>ФИО (инициалы)</translation>
    </message>
    <message>
        <source>Должность</source>
        <translation>Должность</translation>
    </message>
</context>
<context>
    <name>PlainTextEditWidget</name>
    <message>
        <source>Boilerplate text</source>
        <translation>Типовой текст</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>Not a number: the field keeps what it held</source>
        <translation>Это не число: в поле оставлено прежнее значение</translation>
    </message>
</context>
</TS>
