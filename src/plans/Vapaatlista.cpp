/*
 * Builds and relabels the text lines of the parcel list. VapaatListanRivi gives the plain line,
 * Kasvinimike takes a crop label out of a plan text, and SuunnitellunRivi puts such a label at the
 * end of a line.
 */
#include "plans/Vapaatlista.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"

namespace plans {

QString VapaatListanRivi(const QString& sNumeroListassa, const QString& nimi, const QString& kasvuLohTunnus, float pala)
{
    QString rivi;
    if (!sNumeroListassa.trimmed().isEmpty())
        rivi = sNumeroListassa + " ";
    rivi += nimi.trimmed();
    if (!kasvuLohTunnus.isEmpty())
        rivi += " (" + kasvuLohTunnus.trimmed() + ")";
    const QString ala = PERUS::MuotoileDesimaaliteksti(common::Format(pala, "0.####"));
    return rivi + "; " + ala + "ha  ";
}

QString Kasvinimike(const QString& suunnitelmateksti)
{
    const qsizetype pystyviiva = suunnitelmateksti.indexOf('|');
    QString nimike;
    // "Ohra|x" has the bar at index 4 and gives "Ohra". "A|bc def" has it at index 1, so the text
    // up to the blank counts: "A|bc". With neither a usable bar nor a blank the label is empty.
    if (pystyviiva >= 2) {
        nimike = suunnitelmateksti.left(pystyviiva).trimmed();
    } else {
        const qsizetype valilyonti = suunnitelmateksti.indexOf(' ');
        nimike = valilyonti < 0 ? QString() : suunnitelmateksti.left(valilyonti + 1).trimmed();
    }
    // One mark at most is dropped.
    if (nimike.endsWith('.') || nimike.endsWith(','))
        nimike.chop(1);
    return nimike;
}

QString SuunnitellunRivi(const QString& rivi, const QString& kasvinimike)
{
    // Everything from the first "[" goes, so relabelling does not pile labels up.
    const qsizetype hakasulku = rivi.indexOf('[');
    return (hakasulku < 0 ? rivi : rivi.left(hakasulku)) + "[" + kasvinimike + "]";
}

} // namespace plans
