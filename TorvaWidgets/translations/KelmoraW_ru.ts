<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PlainTextEditWidget</name>
    <message>
        <source>Boilerplate text</source>
        <translation>Типовой текст</translation>
    </message>
</context>
</TS>
