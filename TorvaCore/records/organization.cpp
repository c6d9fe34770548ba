/*
 * Builds an organization's map from role-suffixed tag names to field codes, and answers tag
 * queries by dispatching on the code. The constructor fills tagMap once. getTag looks a name up
 * there, calls the matching pure virtual getter and applies any formatting the flags ask for;
 * names it does not know go to the bank account.
 */
#include "organization.h"

#include "records/bankaccount.h"
#include "base/tagutils.h"

Organization::Organization(customerrole_t role)
{
    // Every key is a base name followed by this suffix, so the same field gets distinct keys under
    // different roles.
    QString suffix;
    TagUtils::mkRole(ORG, role, suffix);
    auto add = [&](const char* base, tagcode_t code) {
        tagMap.insert(QString::fromUtf8(base) + suffix, code);
    };
    // The appraisal company role uses its own names for five fields. Every other role shares the
    // else branch, and both branches cover the same five codes.
    if (role == APPRAISALCOMPANY) {
        add("ПРАВОВАЯ_ФОРМА", LEGALFORM);
        add("НАИМЕНОВАНИЕ", NAME);
        add("МЕСТО_РЕГИСТРАЦИИ", LOCATION);
        add("ДАТА_ОГРН", OGRNDATE);
        add("ДОКУМЕНТ_РУКОВОДИТЕЛЯ", LEADERREASON);
    } else {
        add("ОРГАНИЗАЦИОННО-ПРАВОВАЯ_ФОРМА", LEGALFORM);
        add("НАИМЕНОВАНИЕ_КОМПАНИИ", NAME);
        add("АДРЕС_КОМПАНИИ", LOCATION);
        add("ДАТА_ПРИСВОЕНИЯ_ОГРН", OGRNDATE);
        add("ОСНОВАНИЕ_РУКОВОДИТЕЛЯ", LEADERREASON);
    }
    // These twelve names are common to all roles.
    add("ИНН", INN);
    add("ОГРН", OGRN);
    add("КПП", KPP);
    add("УСНО", USNO);
    add("ФИО_РУКОВОДИТЕЛЯ", LEADER);
    add("ФИО_РУКОВОДИТЕЛЯ_РП", LEADERA);
    add("ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ", LEADERPOST);
    add("ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ_РП", LEADERPOSTA);
    add("ФИО_БУХГАЛТЕРА", BUX);
    add("ДОЛЖНОСТЬ_БУХГАЛТЕРА", BUXPOST);
    add("ТЕЛЕФОН", PHONE);
    add("ЭЛ_АДРЕС", EMAIL);
}

Organization::~Organization() = default;

bool Organization::getTag(const QString& tag, QString& retval, tagflag_t flags) const
{
    const auto it = tagMap.constFind(tag);
    // A name missing from the map goes to the bank account, and that answer becomes the result.
    if (it == tagMap.constEnd())
        return bankPart().getTag(tag, retval, flags);

    switch (it.value()) {
    case LEGALFORM:
        getLegalForm(retval);
        TagUtils::condProcessFlagABBREVIATION(flags, retval);
        break;
    // The date is read into a local and turned into text by TagUtils under the flags.
    case OGRNDATE: {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getOGRNDate(date), retval);
        break;
    }
    case USNO:
        TagUtils::processBool(getUsno(), retval);
        break;
    case NAME:
        getName(retval);
        break;
    case LOCATION:
        getLocation(retval);
        break;
    case INN:
        getINN(retval);
        break;
    case OGRN:
        getOGRN(retval);
        break;
    case KPP:
        getKPP(retval);
        break;
    case LEADER:
        getLeader(retval);
        break;
    case LEADERA:
        getLeaderA(retval);
        break;
    case LEADERPOST:
        getLeaderPost(retval);
        break;
    case LEADERPOSTA:
        getLeaderPostA(retval);
        break;
    case LEADERREASON:
        getLeaderReason(retval);
        break;
    case BUX:
        getBux(retval);
        break;
    case BUXPOST:
        getBuxPost(retval);
        break;
    case PHONE:
        getPhone(retval);
        break;
    case EMAIL:
        getEmail(retval);
        break;
    }
    // Any known tag gives true, even when the value it wrote is empty.
    return true;
}
