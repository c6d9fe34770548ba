<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>bic</source>
        <translation>БИК</translation>
    </message>
    <message>
        <source>raccount</source>
        <translation>Корр. счёт</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>Наименование банка</translation>
    </message>
    <message>
        <source>Vehicle type</source>
        <translation>Тип ТС</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>Vehicle model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>CatalogTables</name>
    <message>
        <source>The brand has vehicle models and cannot be deleted. Delete its models first.</source>
        <translation>У марки есть модели, поэтому её нельзя удалить. Сначала удалите модели этой марки.</translation>
    </message>
    <message>
        <source>Unsaved changes will be lost. Discard them?</source>
        <translation>Несохранённые изменения будут потеряны. Отменить их?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Nothing was saved: the catalog database refused the changes. Details are in the log.</source>
        <translation>Ничего не сохранено: база справочников отклонила изменения. Подробности в журнале.</translation>
    </message>
    <message>
        <source>Nothing was saved: the new row has no %1. Fill it in and save again.</source>
        <translation>Ничего не сохранено: в новой строке не заполнено: %1. Заполните и сохраните снова.</translation>
    </message>
    <message>
        <source>Nothing was saved: the changed row has no %1. Fill it in and save again.</source>
        <translation>Ничего не сохранено: в изменённой строке не заполнено: %1. Заполните и сохраните снова.</translation>
    </message>
</context>
<context>
    <name>VehicleBrandWindow</name>
    <message>
        <source>Vehicle brands catalog</source>
        <translation>Справочник марок транспортных средств</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>VehicleModelWindow</name>
    <message>
        <source>Vehicle models catalog</source>
        <translation>Справочник моделей транспортных средств</translation>
    </message>
    <message>
        <source>Brands catalog</source>
        <translation>Марки</translation>
    </message>
    <message>
        <source>Models catalog</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>AppraiserWindow</name>
    <message>
        <source>Appraiser catalog</source>
        <translation>Справочник оценщиков</translation>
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
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Diplom number</source>
        <translation>Номер диплома</translation>
    </message>
    <message>
        <source>The appraiser could not be saved to the catalog database. Details are in the log.</source>
        <translation>Не удалось сохранить оценщика в базе справочников. Подробности в журнале.</translation>
    </message>
    <message>
        <source>The appraiser could not be deleted from the catalog database. Details are in the log.</source>
        <translation>Не удалось удалить оценщика из базы справочников. Подробности в журнале.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the catalog?</source>
        <translation>Удалить «%1» из справочника?</translation>
    </message>
</context>
<context>
    <name>AppraisalCompanyWindow</name>
    <message>
        <source>Appraisal companies catalog</source>
        <translation>Справочник оценочных компаний</translation>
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
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Inn</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>The appraisal company could not be saved to the catalog database. Details are in the log.</source>
        <translation>Не удалось сохранить оценочную компанию в базе справочников. Подробности в журнале.</translation>
    </message>
</context>
<context>
    <name>FieldCompleterWindow</name>
    <message>
        <source>History of values</source>
        <translation>История значений</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>History value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>The values could not be removed from the catalog database; nothing was removed. Details are in the log.</source>
        <translation>Не удалось удалить значения из базы справочников, ничего не удалено. Подробности в журнале.</translation>
    </message>
</context>
<context>
    <name>LimitsWindow</name>
    <message>
        <source>Assumptions and limitations</source>
        <translation>Допущения и ограничения</translation>
    </message>
    <message>
        <source>Insert into text</source>
        <translation>Вставить в текст</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Кельмора</translation>
    </message>
</context>
</TS>
