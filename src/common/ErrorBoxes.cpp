/*
 * Turns failures into message boxes. The PERUS routines build the program-error box, and the
 * basTIEDOSTOT routines build the disk-error box and the questions about file errors.
 * NaytaPoikkeus joins the two: it reduces a caught exception to a common::Failure, asks
 * LevynVianTiedosto whether the disk was at fault and chooses the box by the answer. Nothing is
 * remembered between calls.
 */
#include "common/ErrorBoxes.h"

#include "common/NumberRules.h"
#include "common/Polut.h"
#include "common/Presenter.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"

#include <QDir>
#include <new>

namespace common {
Failure::Failure(const platform::db::Error& error) : number(error.number()), description(error.description())
{
}

QString tiedostorivi(const QString& tiedosto)
{
    return "Tiedosto: " + QDir::toNativeSeparators(tiedosto);
}
} // namespace common

namespace PERUS {

bool NaytaVirheilmoitus(const QString& konteksti, const QString& kuvaus, const QString& numero,
                        const std::optional<QString>& lisateksti)
{
    QString teksti = "Virhe ohjelman toiminnassa lomakkeella '" + konteksti + "'. \n" + "Kuvaus: " + kuvaus + "\n" +
                     "Virheen numero: " + numero;
    if (lisateksti)
        teksti += "\n" + *lisateksti;
    common::show(common::Message{teksti, common::Icon::Warning, common::Buttons::Ok, QString(), true});

    // The number is compared as text. The overload for integers hands over plain digits from
    // QString::number, so 3021 matches, but a text with a leading blank would not.
    if (numero == "3021") {
        common::show("Tietokanta on vioittunut. Suorita tietokannan korjaustoiminto suunnitelmien "
                     "avauslistasta painikkeella \"Korjaa\"",
                     common::Icon::Information);
    }
    return false;
}

bool NaytaVirheilmoitus(const QString& konteksti, const QString& kuvaus, qint32 numero,
                        const std::optional<QString>& lisateksti)
{
    return NaytaVirheilmoitus(konteksti, kuvaus, QString::number(numero), lisateksti);
}

bool NaytaVirheilmoitus(const QString& konteksti, const common::Failure& virhe,
                        const std::optional<QString>& lisateksti)
{
    return NaytaVirheilmoitus(konteksti, virhe.description, virhe.number, lisateksti);
}

// The pointer must hold an exception, since rethrowing a null exception_ptr is undefined. The
// exception is thrown twice, first to get its number and description and then to look for a disk
// failure.
bool NaytaPoikkeus(const QString& konteksti, std::exception_ptr virhe, const QString& tiedosto)
{
    const common::Failure tunnettu = [&]() -> common::Failure {
        // Handlers are tried from the top down, so the specific ones must stay above
        // std::exception. Below it, std::bad_alloc would be reported as 5 and not as 7.
        try {
            std::rethrow_exception(virhe);
        } catch (const common::NumberOverflow& e) {
            return {common::NumberOverflow::number, QString::fromUtf8(e.what())};
        } catch (const platform::db::Error& e) {
            return e;
        } catch (const std::bad_alloc&) {
            return {7, "Muisti ei riitä"};
        } catch (const std::exception& e) {
            return {5, QString::fromUtf8(e.what())};
        } catch (...) {
            return {5, "Tuntematon virhe"};
        }
    }();
    // The disk's fault is no fault of the program's.
    try {
        // LevynVianTiedosto needs the database error itself, because a Failure no longer carries
        // the file name. Other exceptions end in the empty handler and go on to the program-error
        // box.
        std::rethrow_exception(virhe);
    } catch (const platform::db::Error& e) {
        if (const auto levyn = basTIEDOSTOT::LevynVianTiedosto(e, tiedosto))
            return basTIEDOSTOT::NaytaLevyvirhe(tunnettu, *levyn);
    } catch (...) {
    }
    // A description that names the file already needs no second mention of it.
    if (tiedosto.isEmpty() || tunnettu.description.contains(tiedosto))
        return NaytaVirheilmoitus(konteksti, tunnettu);
    return NaytaVirheilmoitus(konteksti, tunnettu, common::tiedostorivi(tiedosto));
}

} // namespace PERUS

namespace basTIEDOSTOT {

bool NaytaLevyvirhe(const common::Failure& virhe, const QString& tiedosto)
{
    QString teksti = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";
    // A description that names the file already needs no second mention of it.
    if (!tiedosto.isEmpty() && !virhe.description.contains(tiedosto))
        teksti += "\r" + common::tiedostorivi(tiedosto);
    // Number 0 means that no failure is pending, as in a default Failure. The box then has only
    // the general sentence and, if known, the file.
    if (virhe.number != 0) {
        // A non-negative number gets the leading blank of the program's number texts.
        const QString numero = (virhe.number >= 0 ? " " : "") + QString::number(virhe.number);
        teksti += "\rVirhe nro. " + numero + ". \"" + virhe.description + ".\" ";
    }
    common::show(teksti, common::Icon::Information);
    return false;
}

// An empty optional says that the disk is not to blame, whereas an empty string inside it says
// that the disk is to blame but the file is unknown. Callers must test the optional and not the
// text.
std::optional<QString> LevynVianTiedosto(const platform::db::Error& virhe, const QString& kohde)
{
    using namespace platform::db;
    // Decided before the comparison with kohde, so a replaced file is named even when it is not
    // the one being written. kohde stands in only when the error names no file.
    if (virhe.number() == FileReplaced)
        return virhe.file().isEmpty() ? kohde : virhe.file();
    if (virhe.number() != DiskFull && virhe.number() != DiskIo && virhe.number() != CannotOpen)
        return std::nullopt;
    // A file being made beside its place is named by the place.
    const QString tiedosto = virhe.file().isEmpty() ? QString() : PendingFile::targetOf(virhe.file());
    if (kohde.isEmpty())
        return tiedosto;
    // If copying a.s10 to b.s10 fails on reading a.s10, kohde is b.s10 and the result is empty. An
    // error without a file name is counted against kohde.
    if (!tiedosto.isEmpty() && !PERUS::SamaTiedosto(tiedosto, kohde))
        return std::nullopt;
    return kohde;
}

namespace {

// Selects the box for an error: a plain notice, a retry question or an overwrite question. Two
// names also occur in LevyvirheenVastaus, and the scoped enum keeps them apart from those return
// values.
enum class Laji { Ilmoitus, Uudelleen, KirjoitaPaalle };

struct Levyvirhe {
    qint32 numero;
    const char* lause;
    Laji laji;
};

// Each number may stand here once, because the search in KysyLevyvirheesta does not stop at a
// match and a later duplicate would win.
constexpr Levyvirhe levyvirheet[] = {
    {52, "Väärä tiedostonimi tai tiedostojen lukumäärä.", Laji::Ilmoitus},
    {53, "Tiedostoa ei löydy.", Laji::Ilmoitus},
    {54, "Väärä tiedostomoodi.", Laji::Ilmoitus},
    {55, "Tiedosto on jo avoinna.", Laji::Ilmoitus},
    {57, "Laitteen kirjoitus- tai lukuvirhe.", Laji::Uudelleen},
    {58, "Tiedosto on jo olemassa, kirjoita päälle?", Laji::KirjoitaPaalle},
    {61, "Levyasema on täysi.", Laji::Ilmoitus},
    {64, "Väärä tiedostonimi.", Laji::Ilmoitus},
    {68, "Levyasemaa ei pystytä lukemaan.", Laji::Uudelleen},
    {70, "Asema kirjoitussuojattu.", Laji::Uudelleen},
    {71, "Levyasemaa ei pystytä lukemaan.", Laji::Uudelleen},
    {75, "Väärä polku tai tiedostonimi.", Laji::Ilmoitus},
    {76, "Väärä polku.", Laji::Ilmoitus},
};

} // namespace

// For 57, Retry returns Uudelleen (1) and Cancel returns Luovu (0). For 58, Yes returns
// KirjoitaPaalle (6). For 61 a notice is shown and the result is Luovu.
int KysyLevyvirheesta(qint32 numero)
{
    // Stays in force when the table lacks the number: the user gets a notice and the caller gets
    // Luovu.
    Levyvirhe virhe{numero, "Tunnistamaton levyvirhe.", Laji::Ilmoitus};
    for (const Levyvirhe& tunnettu : levyvirheet) {
        if (tunnettu.numero == numero)
            virhe = tunnettu;
    }
    const QString lause = QString::fromUtf8(virhe.lause);
    switch (virhe.laji) {
    case Laji::Uudelleen:
        return common::ask(lause, common::Icon::Question, common::Buttons::RetryCancel, common::Answer::Cancel) ==
                       common::Answer::Retry
                   ? Uudelleen
                   : Luovu;
    case Laji::KirjoitaPaalle:
        return common::ask(lause, common::Icon::Warning, common::Buttons::YesNo, common::Answer::No) ==
                       common::Answer::Yes
                   ? KirjoitaPaalle
                   : Luovu;
    case Laji::Ilmoitus:
        common::show(lause, common::Icon::Warning);
        return Luovu;
    }
    return Luovu;
}

bool NaytaSuunnitelmaKaytossa(const QString& polku)
{
    common::show("Suunnitelmaa ei voi nyt kopioida, koska toinen ohjelma tallentaa siihen:\n" + polku +
                     "\n\nYritä hetken kuluttua uudelleen.",
                 common::Icon::Information);
    return false;
}

} // namespace basTIEDOSTOT
