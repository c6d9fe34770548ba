#pragma once

// One formatting flag of a report tag.
enum tagflagsingle_t {
    NONE = 0,
    REQUIRED = 1,
    SHORT = 2,
    YEAR = 4,
    ABBREVIATION = 8,
    SUMM_IN_WORDS = 16,
    LOWERCASE = 32,
    PERCENT = 64,
    ROUND10 = 128,
    ROUND100 = 256,
    ROUND1000 = 512
};

// A bitwise OR of tagflagsingle_t values.
typedef long tagflag_t;

// Nothing registers an object under APPROACHINCOME.
enum evaluationapproach_t { EXPENDIX = 0, ANALOGIXARE = 1, APPROACHINCOME = 2 };

enum customertype_t { ORG = 0, PEOPLE = 1, BUSINESSMAN = 2 };

enum customerrole_t { CUSTOMER = 0, VEHICLEOWNER = 1, APPRAISALCOMPANY = 2 };

enum templatetype_t { UNKNOWN = 0, TXT = 1, DOCX = 2, ODT = 3 };

// With AUTO the templates list decides by the address.
enum templatesourcetype_t { AUTO = 0, DISK = 1, NETWORK = 2 };

enum equipmentrole_t { APPEND = 0, REMOVE = 1, REPLACE = 2 };
