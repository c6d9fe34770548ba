<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BankCatalogSourceRBC</name>
    <message>
        <source>Banks</source>
        <translation>Банки</translation>
    </message>
    <message>
        <source>the archive holds no directory file &quot;%1&quot;</source>
        <translation>в архиве нет файла справочника &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>CatalogHttpSource</name>
    <message>
        <source>Catalog &quot;%1&quot; loading is failed</source>
        <translation>Не удалось загрузить справочник &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PeopleCatalogSource</name>
    <message>
        <source>Peoples</source>
        <translation>Виды документов</translation>
    </message>
</context>
<context>
    <name>TemplatesList</name>
    <message>
        <source>The templates list could not be fetched from the server %1: %2</source>
        <translation>Не удалось получить список шаблонов с сервера %1: %2</translation>
    </message>
</context>
<context>
    <name>TemplateToDocument</name>
    <message>
        <source>Unable to get metatag list</source>
        <translation>Не удалось получить список метатегов</translation>
    </message>
    <message>
        <source>Unable to get template</source>
        <translation>Не удалось получить шаблон</translation>
    </message>
</context>
<context>
    <name>TemplateToTxt</name>
    <message>
        <source>Unable read from template %1</source>
        <translation>Не удалось прочитать шаблон %1</translation>
    </message>
    <message>
        <source>Unable write to document %1</source>
        <translation>Не удалось записать документ %1</translation>
    </message>
</context>
<context>
    <name>TemplateToZipDocument</name>
    <message>
        <source>Unable write to document %1</source>
        <translation>Не удалось записать документ %1</translation>
    </message>
    <message>
        <source>Unable read from template %1</source>
        <translation>Не удалось прочитать шаблон %1</translation>
    </message>
</context>
<context>
    <name>TemplatesToDocumentsBatch</name>
    <message>
        <source>Unable to create folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
</context>
<context>
    <name>VehicleCatalogSource</name>
    <message>
        <source>Vehicles</source>
        <translation>Транспортные средства</translation>
    </message>
</context>
</TS>
