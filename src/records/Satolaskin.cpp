#include "records/Satolaskin.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

namespace records::Satolaskin {

namespace {

qsizetype desimaalit(const QString& teksti)
{
    const QString t = PERUS::VaihdaPilkkuPisteeksi(teksti);
    const qsizetype piste = t.indexOf(u'.');
    return piste < 0 ? 0 : t.size() - piste - 1;
}

} // namespace

QString Muoto(const QString& lkm, const QString& yksikkopaino)
{
    const qsizetype n = qMax(desimaalit(lkm), desimaalit(yksikkopaino));
    return n == 0 ? QString("0") : "0." + QString(n, u'0');
}

Tulos Laske(const QString& lkm, const QString& yksikkopaino, std::optional<Ilmoitustapa> tapa, double ala)
{
    if (!tapa) {
        common::show("Valitse listasta kuinka sato ilmoitettiin", common::Icon::Information);
        return {};
    }
    const QString muoto = Muoto(lkm, yksikkopaino);
    const QString tulo = common::Format(PERUS::Desimaaliluvuksi(lkm) * PERUS::Desimaaliluvuksi(yksikkopaino), muoto);
    Tulos tulos;
    if (*tapa == Ilmoitustapa::Lohkolta) {
        tulos.lohkolta = tulo;
        if (ala > 0)
            tulos.hehtaarilta = common::Format(PERUS::Desimaaliluvuksi(tulo) / ala, muoto);
    } else {
        tulos.hehtaarilta = tulo;
        tulos.lohkolta = common::Format(PERUS::Desimaaliluvuksi(tulo) * ala, muoto);
    }
    return tulos;
}

bool VoikoSiirtaa(const QString& hehtaarilta, const QString& lohkolta, const QString& sivunHehtaarilta,
                  const QString& sivunLohkolta)
{
    if (PERUS::Desimaaliluvuksi(hehtaarilta) > 99999 || PERUS::Desimaaliluvuksi(lohkolta) > 9999999) {
        common::show("Luvut ovat liian suuria (ha > 99999, lohko > 9999999).", common::Icon::Information);
        return false;
    }
    const auto molemmat = [](const QString& a, const QString& b) {
        return !a.trimmed().isEmpty() && !b.trimmed().isEmpty();
    };
    if (molemmat(hehtaarilta, sivunHehtaarilta) || molemmat(lohkolta, sivunLohkolta))
        return common::ask("Kirjanpidossa on entienen merkintä. Poistetaanko se?", common::Icon::Question,
                           common::Buttons::YesNo, common::Answer::No) == common::Answer::Yes;
    return true;
}

Muisti& muisti()
{
    static Muisti m;
    return m;
}

} // namespace records::Satolaskin
