#pragma once

#include "plandb/Kasviryhmat.h"
#include "state/Mallitietue.h"

#include <QString>
#include <QStringList>
#include <optional>

class KasvilomakeMalli;
class MuutMalli;
class NurmiMalli;
class ViljaMalli;

// Planning models: a copy of the choices of one parcel's crop plan that can be
// put on other parcels of the same crop form while the plan is open. The
// cereal, other-crops and grass forms have models, each its own list in the
// open plan's state; the berry and vegetable form has none.
namespace basMallit {

inline const QString Tarkennusta = "Lohkolla on käytetty typpilannoituksen tarkennusta. Sitä ei lueta malliin.";
inline const QString Peltotasetta = "Lohkolla on käytetty korjausta peltotaseen perusteella. Sitä ei lueta malliin.";
inline const QString Hivenlannoitusta = "Hivenlannoitusta ei lueta malliin.";
inline const QString EriLohkoLannoitus = "Tämä lohko kuuluu eri maalajiryhmään (tai viljelyalueelle) kuin malli. "
                                         "Siksi lannoitusta ei kopioida suoraan mallista.";
inline const QString EriLohkoLajike = "Tämä lohko kuuluu eri maalajiryhmään (tai viljelyalueelle) kuin malli. "
                                      "Siksi lajikkeen N- suositusta ei voida hakea suoraan.";
inline const QString Muodostaminen = "Mallin muodostaminen";
inline const QString Poistaminen = "Mallin poistaminen";

// The kind of models a crop form has; none for the berry and vegetable form.
std::optional<plandb::Kasviryhma> mallienRyhma(const KasvilomakeMalli& lomake);

// Makes a model of the form's open plan and appends it to the form's list: -1
// when it was added, 0 when the form is not shown or an error was reported.
// `ilmoita`: the notice that trace elements are left out is shown at the end.
qint16 LuoViljaMalli(const ViljaMalli& lomake, bool nakyvissa, bool ilmoita);
qint16 LuoMuutMalli(const MuutMalli& lomake, bool nakyvissa, bool ilmoita);
qint16 LuoNurmiMalli(const NurmiMalli& lomake, bool nakyvissa, bool ilmoita);

// Puts the model at position `malli` on the form just reset for the current
// parcel, whose area (ha) the seed totals are worked out for; false after an
// error was reported.
bool KaytaViljaMallia(ViljaMalli& lomake, int malli, double lohkonAla);
bool KaytaMuutMallia(MuutMalli& lomake, int malli, double lohkonAla);
bool KaytaNurmiMallia(NurmiMalli& lomake, int malli, double lohkonAla);

// One text per model of the form's kind, in model order; the number of them.
int LuetteleMallit(const KasvilomakeMalli& lomake, QStringList& tekstit);

// Deletes the model at position `malli` of the kind's list; -1 when deleted, 0
// for a kind without models. `hiljaa`: errors are left to the caller.
qint16 PoistaMalli(std::optional<plandb::Kasviryhma> ryhma, int malli, bool hiljaa);
// Every model of every kind; the plan is closing.
void PoistaKaikkiMallit();

// The copies into and out of a model: each spreading and row a new object with
// its keys cleared.
void KopioiLannatMalliin(clsColLanta& mallin);
void KopioiLannatMallista(const clsColLanta& mallin);
void KopioiKasvinsuojelurivitMalliin(const Kasvinsuojelurivit& lomakkeen, Kasvinsuojelurivit& mallin);
void KopioiKasvinsuojelurivitMallista(Kasvinsuojelurivit& lomakkeen, const Kasvinsuojelurivit& mallin);

} // namespace basMallit
