<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ExpendixWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ExpendixConfigWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>ChiltonCatalogSource</name>
    <message>
        <source>Coefficients Chilton</source>
        <translation>Коэффициенты Chilton</translation>
    </message>
</context>
<context>
    <name>MarketCostVehicleCatalogSource</name>
    <message>
        <source>Coefficients for cost approach</source>
        <translation>Коэффициенты затратного подхода</translation>
    </message>
</context>
</TS>
