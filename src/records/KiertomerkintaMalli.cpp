/*
 * Holds the fields of the rotation entry dialog, checks typing and stores new entries. It works in
 * two ways: LisaaKiertojaSarjassa starts a series in which each accepted cmdOK writes a row and
 * hands the entry to the callback, while tayta loads an existing entry for changing. In the latter
 * case cmdOK only checks the fields, and palauta copies them back into the entry.
 */
#include "records/KiertomerkintaMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Kierrot.h"

void KiertomerkintaMalli::LisaaKiertojaSarjassa(const QString& vsTapahtumanTyyppi, const QString& vsDBPolku,
                                                qint32 vlPeruslohkonAvain, Lisays lisatty)
{
    // Sets only the mode and the target of the series; the text fields keep what they hold.
    tila_ = Tila::Sarja;
    tyyppi_ = vsTapahtumanTyyppi;
    polku_ = vsDBPolku;
    peruslohko_ = vlPeruslohkonAvain;
    lisatty_ = std::move(lisatty);
}

void KiertomerkintaMalli::tayta(const clsKiertoAlkio& a)
{
    tila_ = Tila::Muutos;
    tyyppi_ = a.sAlkionTyyppi;
    txtVuosi = a.sVuosi;
    cmbKasvulohko = a.sKasvulohkonTunnus;
    // An area of 0 is shown as an empty box.
    txtPAla = a.dKasvulohkonAla == 0 ? QString() : common::Str(a.dKasvulohkonAla);
    cmbViljelykasvi = a.sKasvi;
    txtTase = {common::Format(a.dNTase, "+0;-0;0"), common::Format(a.dPTase, "+0;-0;0"),
               common::Format(a.dKTase, "+0;-0;0")};
    txtMuistiinpano = a.sMuistiinpano;
    cmbPTasemerkinta = a.sPTausausmerkinta;
    // The exact numbers are kept beside the shown texts because the balance format drops decimals:
    // 12.4 is shown as "+12".
    ala_ = {txtPAla, a.dKasvulohkonAla};
    taseet_ = {{{txtTase[0], a.dNTase}, {txtTase[1], a.dPTase}, {txtTase[2], a.dKTase}}};
}

// The entry's type, base parcel and stored key are left alone, so the caller's entry can still be
// identified after the change.
void KiertomerkintaMalli::palauta(clsKiertoAlkio& a) const
{
    a.sVuosi = txtVuosi;
    a.sKasvulohkonTunnus = cmbKasvulohko;
    a.dKasvulohkonAla = ala_.arvo(txtPAla, common::Val);
    a.sKasvi = cmbViljelykasvi;
    a.dNTase = taseet_[0].arvo(txtTase[0], common::Val);
    a.dPTase = taseet_[1].arvo(txtTase[1], common::Val);
    a.dKTase = taseet_[2].arvo(txtTase[2], common::Val);
    a.sMuistiinpano = txtMuistiinpano;
    a.sPTausausmerkinta = cmbPTasemerkinta;
}

void KiertomerkintaMalli::lisaaVuotta()
{
    if (!txtVuosi.trimmed().isEmpty() && PERUS::OnkoNumeerinen(txtVuosi)) {
        txtVuosi = QString::number(PERUS::Desimaaliluvuksi(txtVuosi.trimmed()) + 1);
        return;
    }
    common::show("Ei voida lisätä. Lisättävänä on oltava luku.", common::Icon::Information);
}

void KiertomerkintaMalli::muutaKasvulohko(const QString& teksti)
{
    cmbKasvulohko = teksti.left(1);
}

bool KiertomerkintaMalli::alanMerkki(const QString& teksti, QChar& merkki)
{
    if (merkki == u',') {
        // The character is changed through the reference, so the caller must insert merkki as it
        // stands after the call.
        merkki = u'.';
        return true;
    }
    if (merkki.category() == QChar::Other_Control)
        return false;
    return PERUS::OnkoDesimaaliluku(teksti + merkki);
}

bool KiertomerkintaMalli::kasvinMerkki(const QString& teksti)
{
    // The test is made before the character is added: a text of 19 may grow to 20, the length to
    // which cmdOK cuts the crop.
    return teksti.size() < 20;
}

bool KiertomerkintaMalli::taseenMerkki(int laatikko, QString& teksti, bool kokoValittu, QChar merkki)
{
    // Typing replaces a fully selected text, so it is emptied before the sign test; a "-" typed
    // over a selected "+12" is therefore accepted as the first character.
    if (kokoValittu)
        teksti.clear();
    const bool numero = merkki >= u'0' && merkki <= u'9';
    const bool etumerkki = (merkki == u'+' || merkki == u'-') && teksti.isEmpty();
    if (!numero && !etumerkki)
        return false;
    // A negative N is a deficit the history may well record; the user is only warned.
    if (laatikko == 0 && common::Val(teksti + merkki) < 0)
        common::show("Virhe. N-tase on oltava >0 ", common::Icon::Information);
    return true;
}

KiertomerkintaMalli::Tulos KiertomerkintaMalli::cmdOK()
{
    const double vuosi = common::Val(txtVuosi);
    // Both limits are exclusive, so whole years from 1981 to 2049 pass.
    if (!(vuosi > 1980 && vuosi < 2050)) {
        common::show("Anna kevollinen vuosi.", common::Icon::Information);
        return Tulos::VirheVuosi;
    }
    if (cmbViljelykasvi.trimmed().isEmpty()) {
        common::show("Anna viljelykasvi.", common::Icon::Information);
        return Tulos::VirheKasvi;
    }
    if (tila_ == Tila::Muutos)
        return Tulos::Hyvaksytty;
    // The entry takes its balances in the order P, N, K, but the boxes hold N, P, K, hence the
    // indexes 1, 0, 2.
    clsKiertoAlkio alkio{peruslohko_,
                         tyyppi_,
                         txtVuosi,
                         cmbKasvulohko,
                         common::Val(txtPAla),
                         cmbViljelykasvi,
                         common::Val(txtTase[1]),
                         common::Val(txtTase[0]),
                         common::Val(txtTase[2]),
                         txtMuistiinpano,
                         QString(),
                         QString(),
                         QString(),
                         cmbPTasemerkinta};
    const KiertoRivi rivi{0,
                          peruslohko_,
                          alkio.sAlkionTyyppi,
                          alkio.sVuosi,
                          alkio.sKasvulohkonTunnus,
                          alkio.dKasvulohkonAla,
                          alkio.sKasvi,
                          alkio.dPTase,
                          alkio.dNTase,
                          alkio.dKTase,
                          alkio.sMuistiinpano,
                          QString(),
                          QString(),
                          alkio.sPTausausmerkinta};
    // The call is given sAvainLevylla to fill with the new row's key, so it has to run before the
    // entry is passed to the callback.
    if (!basTIEDOSTOT::TallennaKiertotapahtuma(polku_, rivi, alkio.sAvainLevylla))
        return Tulos::Epaonnistui;
    // The collection holds what the row holds.
    alkio.sAlkionTyyppi = alkio.sAlkionTyyppi.left(1);
    alkio.sVuosi = alkio.sVuosi.left(4);
    alkio.sKasvulohkonTunnus = alkio.sKasvulohkonTunnus.left(1);
    alkio.sKasvi = alkio.sKasvi.left(20);
    alkio.sMuistiinpano = alkio.sMuistiinpano.left(250);
    alkio.sPTausausmerkinta = alkio.sPTausausmerkinta.left(20);
    if (lisatty_)
        lisatty_(alkio);
    // Only the note is emptied; year, parcel, crop and balances stay for the next entry of the
    // series.
    txtMuistiinpano.clear();
    return Tulos::Lisatty;
}

QStringList KiertomerkintaMalli::Viljelykasvit(const QStringList& vilja, const QStringList& nurmi,
                                               const QStringList& muut)
{
    // The first line of each list is left out, and of muut the last two as well: five lines give
    // only the second and third. The size test also keeps the length passed to mid from going
    // negative, which Qt would take as "all the rest".
    QStringList kasvit;
    kasvit << vilja.mid(1) << nurmi.mid(1);
    if (muut.size() > 3)
        kasvit << muut.mid(1, muut.size() - 3);
    return kasvit;
}

QStringList KiertomerkintaMalli::PTasemerkinnat()
{
    return {"-", "Alkaa", "Kesken", "Loppuu", "Ei tasausta"};
}

QStringList KiertomerkintaMalli::Kasvulohkot()
{
    return {"A", "B", "C", "D", "E", "F"};
}
