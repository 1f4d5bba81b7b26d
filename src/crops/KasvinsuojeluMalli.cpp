/*
 * Edits a working copy of a plan's crop-protection rows and its description text. Aloita copies
 * the caller's data in, the row commands change the copies through a dialog callback, and Hyvaksy
 * marks the edit accepted. Lopeta then writes the result back, so it has to come after Hyvaksy;
 * without acceptance it leaves the caller's data alone. The free functions below format amounts,
 * copy rows and remove duplicate texts.
 */
#include "crops/KasvinsuojeluMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"

#include <QSet>

namespace Kasvinsuojelu {

QString Maarateksti(double maara)
{
    QString teksti = common::Format(maara, "0.##########");
    // A whole amount keeps no decimal sign of its own.
    if (teksti.endsWith(u','))
        teksti.chop(1);
    return teksti;
}

QString Hehtaarimaara(double maara, const QString& yksikko)
{
    return Maarateksti(maara) + " " + yksikko + "/ha";
}

QString Ainerivi(const QString& nimi, double maara, const QString& yksikko)
{
    return nimi + " " + Hehtaarimaara(maara, yksikko);
}

std::shared_ptr<clsKasvinsuojelutietue> LuoKopioiKasvinsuojerivista(const clsKasvinsuojelutietue& rivi)
{
    return std::make_shared<clsKasvinsuojelutietue>(rivi);
}

QStringList ErilaisetTekstit(const QStringList& tekstit)
{
    QStringList erilaiset;
    QSet<QString> nahdyt;
    for (const QString& teksti : tekstit) {
        // The key serves only for comparing: "Abc" followed by " abc " gives "Abc" alone, while
        // the stored text keeps its own blanks and case.
        const QString avain = teksti.trimmed().toUpper();
        if (avain.isEmpty() || nahdyt.contains(avain))
            continue;
        nahdyt.insert(avain);
        erilaiset << teksti;
    }
    return erilaiset;
}

} // namespace Kasvinsuojelu

// Returned by reference so that Hyvaksy can write through it. The value is shared by every
// instance and is a list position, not a text, so it may point at another entry once the list
// differs.
int& KasvinsuojeluMalli::muistettuEdellinen()
{
    static int kohta = 0;
    return kohta;
}

void KasvinsuojeluMalli::Aloita(const QString& taulu, const Kasvinsuojelurivit& rivit, const QString& teksti,
                                const QStringList& edelliset)
{
    taulu_ = taulu;
    teksti_ = teksti.left(TekstinPituus);
    rivit_.clear();
    for (const auto& rivi : rivit) {
        // Null rows are dropped here, which lets the other methods dereference every row without a
        // check.
        if (rivi)
            rivit_ << Kasvinsuojelu::LuoKopioiKasvinsuojerivista(*rivi);
    }
    edelliset_ = edelliset;
    edellinen_ = -1;
    if (edelliset_.size() == 1)
        edellinen_ = 0;
    // The earlier entries must be in place by now, since ValitseEdellinen checks the range against
    // them. With a remembered position of 5, a list of three falls back to -1 and a list of one to
    // 0.
    ValitseEdellinen(muistettuEdellinen() < edelliset_.size() ? muistettuEdellinen() : edellinen_);
    hyvaksytty_ = false;
}

QList<KasvinsuojeluMalli::Listarivi> KasvinsuojeluMalli::lista() const
{
    QList<Listarivi> lista;
    for (int i = 0; i < rivit_.size(); ++i) {
        const auto& r = *rivit_[i];
        lista << Listarivi{QString::number(i + 1), r.sAineenNimi,
                           Kasvinsuojelu::Hehtaarimaara(r.dKayttomaaraPerHa, r.sMaaranYksikko)};
    }
    return lista;
}

void KasvinsuojeluMalli::Lisaa(const Tapahtuma& tapahtuma)
{
    // A cancelled dialog gives no value, and no row is added.
    if (const auto aine = tapahtuma(taulu_, Aine{})) {
        auto rivi = std::make_shared<clsKasvinsuojelutietue>();
        rivi->sAineenNimi = aine->nimi;
        rivi->sMaaranYksikko = aine->yksikko;
        rivi->dKayttomaaraPerHa = aine->maara;
        rivit_ << rivi;
    }
}

void KasvinsuojeluMalli::Korjaa(int rivi, const Tapahtuma& tapahtuma)
{
    if (rivi < 0 || rivi >= rivit_.size()) {
        common::show(ValitseKorjattava, common::Icon::Information);
        return;
    }
    // The reference is held while the callback runs, so the callback must not remove this row.
    // Fields outside the three assigned below keep their values.
    clsKasvinsuojelutietue& r = *rivit_[rivi];
    if (const auto aine = tapahtuma(taulu_, Aine{r.sAineenNimi, r.dKayttomaaraPerHa, r.sMaaranYksikko})) {
        r.sAineenNimi = aine->nimi;
        r.dKayttomaaraPerHa = aine->maara;
        r.sMaaranYksikko = aine->yksikko;
    }
}

void KasvinsuojeluMalli::Poista(int rivi)
{
    if (rivi < 0 || rivi >= rivit_.size()) {
        common::show(ValitsePoistettava, common::Icon::Information);
        return;
    }
    // The question keeps the wording the users know.
    const QString kysymys = "Haluako poistaa listasta rivin " + QString::number(rivi + 1) + ".";
    if (common::ask(kysymys, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) == common::Answer::Yes)
        rivit_.removeAt(rivi);
}

QString KasvinsuojeluMalli::Yhteenveto() const
{
    QStringList osat;
    for (const auto& r : rivit_)
        osat << Kasvinsuojelu::Ainerivi(r->sAineenNimi, r->dKayttomaaraPerHa, r->sMaaranYksikko);
    return osat.join(", ");
}

void KasvinsuojeluMalli::SiirraSelitteeksi()
{
    if (rivit_.isEmpty()) {
        common::show(EiTapahtumia, common::Icon::Information);
        return;
    }
    MuutaTeksti(Yhteenveto());
}

void KasvinsuojeluMalli::Listasta()
{
    if (edelliset_.isEmpty())
        common::show(EiEdellisia, common::Icon::Information);
    else if (edelliset_.size() == 1)
        MuutaTeksti(edelliset_.first());
    else if (edellinen_ < 0)
        common::show(ValitseMerkinta, common::Icon::Information);
    else
        MuutaTeksti(edelliset_[edellinen_]);
}

bool KasvinsuojeluMalli::Hyvaksy()
{
    const QString yhteenveto = Yhteenveto();
    // An empty row list skips the question, so a text without rows is accepted as it is.
    if (!yhteenveto.isEmpty() && yhteenveto != teksti_ &&
        common::ask(EriSelite, common::Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) !=
            common::Answer::Yes)
        return false;
    hyvaksytty_ = true;
    // With no entry chosen, the position remembered earlier stays.
    if (edellinen_ >= 0)
        muistettuEdellinen() = edellinen_;
    return true;
}

bool KasvinsuojeluMalli::Lopeta(Kasvinsuojelurivit& rivit, QString& teksti) const
{
    if (!hyvaksytty_)
        return false;
    rivit.clear();
    for (const auto& r : rivit_)
        rivit << Kasvinsuojelu::LuoKopioiKasvinsuojerivista(*r);
    teksti = teksti_.left(TekstinPituus);
    return true;
}
