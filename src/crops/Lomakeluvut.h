#pragma once

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "fertilisers/Maarakentat.h"

#include <QString>
#include <array>

// The small conversions the crop forms make between the texts their boxes and
// captions hold and the figures they work with, the same in every form.
namespace crops::lomake {

// The largest need or amount a box takes by nutrient: N, P, K.
using LANNOITA::SuurinMaara;

// A box's or caption's text as a number (nothing or letters count 0).
inline double arvo(const QString& teksti)
{
    return common::Val(teksti);
}

// A caption's number rounded to a whole one.
inline qint16 kuvateksti(const QString& teksti)
{
    return common::CInt(arvo(teksti));
}

// A figure as a caption shows it: the number without a sign of its own.
inline QString luku(double x)
{
    return common::Str(x).trimmed();
}

// The correction boxes (last year's, the environment aid's and next year's K)
// show their figure with its sign, zero too ("+0"), when filled and when left.
inline const QString korjauksenMuoto = QStringLiteral("+0;-0");
// A box of a whole amount shows its plain figure.
inline const QString maaranMuoto = QStringLiteral("0");

inline QString korjaus(double x)
{
    return common::Format(x, korjauksenMuoto);
}

// A figure that may have decimals (a field-balance correction, a sum holding
// one) as the form's texts give it to the user: at most two decimals, with the
// decimal comma, never every digit of the number behind it.
inline QString desimaaliluku(double x)
{
    // The format leaves its decimal sign after a whole figure ("12,"), and a
    // sign before a figure that rounds to none ("-0").
    QString teksti = common::Format(x, QStringLiteral("0.##"));
    if (teksti.endsWith(u','))
        teksti.chop(1);
    return teksti == QLatin1String("-0") ? QStringLiteral("0") : teksti;
}
// A caption's figure so: a whole one stands as the caption has it.
inline QString desimaaliluku(const QString& teksti)
{
    const bool kokonainen = !teksti.contains(u'.') && !teksti.contains(u',') && !teksti.contains(u'E');
    return kokonainen ? teksti : desimaaliluku(arvo(teksti));
}

inline void ilmoita(const QString& teksti)
{
    common::show(teksti, common::Icon::Information);
}

// A question answered yes or no; true for yes. `unattended` is the answer it
// gets when no one is there to give one: the one that changes nothing.
inline bool kysy(const QString& teksti, common::Buttons painikkeet, common::Answer unattended)
{
    return common::ask(teksti, common::Icon::Question, painikkeet, unattended) == common::Answer::Yes;
}

// A warning before the plan is taken that asks whether the user corrects it;
// true for yes. Correcting stops the plan from being taken, so that is the
// answer when no one is there to give one.
inline bool korjataanko(const QString& teksti)
{
    return common::ask(teksti, common::Icon::Warning, common::Buttons::YesNo, common::Answer::Yes) ==
           common::Answer::Yes;
}

} // namespace crops::lomake
