/*
 * Supplies the choices of the 102B form's fields and turns typed text into the values a row
 * stores. RiviLohkosta builds a whole row from a parcel's plan data instead, with the texts
 * trimmed and the area rounded to two decimals.
 */
#include "printing/Lomake102bKentat.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "plandb/Tables.h"

namespace printing::lomake102b {

QStringList ErikoistukiValinnat()
{
    return {"-", "VP", "ST"};
}

QStringList LuomuValinnat()
{
    return {"",
            "1= 1. vuoden siirtymävaiheessa",
            "2= 2. vuoden siirtymävaiheessa",
            "3= 3. vuoden siirtymävaiheessa",
            "4= Luonnonmukaisessa viljelyssä",
            "5= Luomuun siirtyvä, vielä tavanomainen",
            "9= Pysyvästi tavanomaisessa viljelyssä"};
}

int VuokranantajanPituus()
{
    // The limit follows the table definition. The column must keep this name there, because the
    // lookup's result is dereferenced directly.
    return plandb::tables::tb102b().column("fdsVuokranantaja")->width;
}

QStringList SopimusValinnat()
{
    return {"", "ST", "ES"};
}

QStringList SiemenValinnat()
{
    return {"", "S", "K", "M"};
}

QStringList KylvosiemenenLaatuValinnat()
{
    return {"", "S", "M"};
}

QStringList OmistusValinnat()
{
    return {"", "1", "2", "3"};
}

QString LuomuValinnasta(const QString& valinta)
{
    // "4= Luonnonmukaisessa viljelyssä" gives "4", and the empty choice gives an empty text.
    return valinta.left(1);
}

double AlaArvoksi(const QString& teksti)
{
    return common::Val(PERUS::VaihdaPilkkuPisteeksi(teksti.trimmed()));
}

QString AlaTekstiksi(const QString& teksti)
{
    return common::Format(AlaArvoksi(teksti), "0.00");
}

std::optional<qint16> Rivinumero(const QString& vastaus)
{
    // Only digits: a sign or a decimal part would print a number the form cannot hold.
    QString teksti = vastaus.trimmed();
    if (teksti.isEmpty() || !PERUS::OnkoKokonaisluku(teksti))
        return std::nullopt;
    bool luku = false;
    // Digits alone can still be too many for an int; toInt then reports failure. The upper limit
    // of 3000 also keeps the cast to qint16 exact.
    const int numero = teksti.toInt(&luku);
    if (!luku || numero < 1 || numero > 3000)
        return std::nullopt;
    return qint16(numero);
}

namespace {

QString leikattu(const QString& teksti, int pituus)
{
    return teksti.trimmed().left(pituus);
}

} // namespace

plandb::Lomake102bRivi RiviLohkosta(const plandb::Lomake102bLahde& lohko, qint16 numero)
{
    plandb::Lomake102bRivi rivi;
    rivi.fdiRivinNro = numero;
    rivi.fdsPeruslohkonTunnus = leikattu(lohko.perLohTunnus, 20);
    rivi.fdsPeruslohkonNimi = leikattu(lohko.Lohko, 20);
    rivi.fdsKasvulohkonTunnus = leikattu(lohko.kasvuLohTunnus, 5);
    rivi.fddKasvulohkonAla = common::Round(lohko.Pala, 2);
    if (lohko.vilja) {
        const QString kasvi = lohko.vilja->txtKasvilaji.trimmed();
        rivi.fdsKasvi = kasvi == "Ohra" ? QString("Rehuohra") : kasvi.left(25);
        QString lajike = lohko.vilja->lajikenimi.trimmed();
        // The seed's variety is only a fallback for a cereal plan whose own variety name is blank.
        if (lajike.isEmpty() && lohko.vilja->siemenenLajike)
            lajike = lohko.vilja->siemenenLajike->trimmed();
        rivi.fdsLajike = lajike.left(25);
    } else if (lohko.marja) {
        const QString nimi = lohko.marja->trimmed();
        const qsizetype tyhja = nimi.indexOf(' ');
        // The cut takes the space along with the first word; the limit of 25 applies only to a
        // name without a space.
        rivi.fdsKasvi = tyhja >= 0 ? nimi.left(tyhja + 1) : nimi.left(25);
    }
    return rivi;
}

} // namespace printing::lomake102b
