#pragma once

#include "plandb/LantalajiTietue.h"
#include "plandb/Lantalajit.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <utility>

// The state and commands of the manure-type editor over the lantalajit of one
// database (a plan or the template). The list shows the types newest first,
// without the "-" row (whose key is the next free key) and the reserved row of
// key 0. The fields are those of the shown type, as texts the way the user sees
// and types them; they are stored when the user moves off the type (another
// type chosen, "Lisää", closing) or accepts a change.
//
// Types of key 100 or less came with the program: their name stays and they are
// never deleted. A type that a spreading of the database uses is neither changed
// nor deleted, though its analysis date may be.
class MuutaLantaMalli {
public:
    // Browsing, adding ("ADD") and changing ("EDIT").
    enum class Tila { Selaus, Lisays, Muutos };
    // The content boxes, in their order.
    enum Pitoisuus { LiukoinenN = 0, P = 1, K = 2, KokonaisN = 3 };

    struct Kentat {
        QString nimi;
        std::array<QString, 4> pitoisuus;
        bool kgPerTonni = false; // the contents per tonne, else per cubic metre
        QString tilPaino;
        QString pHyvaksikaytto;
        QString kaPros;
        QString naytteenPvm;

        bool operator==(const Kentat&) const = default;
    };

    // Fills the list and shows its first type; false when the table or the
    // first type cannot be read (told).
    bool Avaa(const QString& polku);

    const QList<basTIEDOSTOT::LantalajinNimi>& lista() const { return lista_; }
    // The list position (0-based) of the shown type, -1 for none.
    int valittu() const { return valittu_; }
    Tila tila() const { return tila_; }
    // The key the next added type gets: the "-" row's; 0 when the table has none.
    qint32 seuraavaVapaaAvain() const { return seuraavaAvain_; }
    // The key of the shown type; 0 while a new one is added or none is shown.
    qint32 naytettyAvain() const { return rivi_ ? rivi_->keyLantalaji : 0; }
    // The name takes input except while a delivered type is changed.
    bool nimiMuutettavissa() const;
    // The table values of 2007 for the shown type's name: N and P.
    const QString& taulukonN() const { return taulukonN_; }
    const QString& taulukonP() const { return taulukonP_; }

    // The fields of the shown or added type; the window writes what is typed here.
    Kentat kentat;

    // Shows the type at the list position, after storing the one shown.
    bool Valitse(int rivi);
    // Begins changing the shown type; a used type is refused with an explanation.
    bool Muuta();
    // Begins a new type (per cubic metre, volume weight 1000, P usable 85 %,
    // no stock), after storing the one shown.
    bool Lisaa();
    // Checks the fields and, when they pass (and a P usable share other than 85 %
    // is confirmed), stores the change or the new type and shows it. False when
    // the mode stays.
    bool Hyvaksy();
    // Leaves the change or the addition without storing it.
    void Hylkaa();
    // Deletes the shown type after asking; used, the last and delivered types
    // are refused with an explanation.
    bool Poista();
    // Takes the date dialog's answer: a non-empty one, trimmed and cut to 10
    // characters, becomes the date of the shown or added type (stored with it).
    bool KorjaaPvm(const QString& vastaus);
    // Before the window closes: the shown type is stored when its fields
    // changed; a change or addition not accepted is dropped.
    bool Sulje();

    // The checks of a field as the user leaves it. A content box gives the
    // content box that must take the focus back, none when the value passes;
    // the others false when their box must.
    std::optional<int> PoistuPitoisuudesta(int pitoisuus);
    bool PoistuTilavuuspainosta();
    // A valid dry matter puts the volume weight it implies in its field, when
    // it is not the dry matter the shown weight already follows.
    bool PoistuKuivaAineesta();

    // The N and P table values of 2007 of a manure name, "?" for a name that
    // the table does not have.
    static std::pair<QString, QString> Taulukkoarvot(const QString& nimi);
    // The volume weight (kg/m3) that a dry matter (%) implies: 1000 at 15 % and
    // below, 30 less per point above, at least 400.
    static int TilavuuspainoKuivaAineesta(double kuivaAine);
    static bool onToimitettu(qint32 keyLantalaji) { return keyLantalaji <= 100; }

private:
    bool taytaLista();
    bool tallennaNaytetty();
    bool kentatKelpaavat() const;
    LantalajiTietue rivi(const LantalajiTietue& pohja, bool kaikki) const;

    QString polku_;
    QList<basTIEDOSTOT::LantalajinNimi> lista_;
    int valittu_ = -1;
    Tila tila_ = Tila::Selaus;
    qint32 seuraavaAvain_ = 0;
    // The shown type as stored, and its fields as they were shown.
    std::optional<LantalajiTietue> rivi_;
    Kentat ladatut_;
    // The dry matter the volume weight in the fields follows: the type's own
    // as it was shown, or the one the weight was last worked out from.
    std::optional<QString> painonKuivaAine_;
    QString taulukonN_;
    QString taulukonP_;
};
