<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
    <name>PlainTextEditWidget</name>
    <message>
        <source>Boilerplate text</source>
        <translation>Типовой текст</translation>
    </message>
</context>
</TS>
