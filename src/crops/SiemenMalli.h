#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "fertilisers/Siemenpalvelut.h"
#include "plandb/LajikeTietue.h"
#include "plandb/SiemenTietue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// "Siemenen käyttö": which seed the current parcel is sown with and how much
// of it is needed. Line 0 is the crop's own seed, whose rate follows from the
// density, the thousand-seed weight and the germination; line 1 is a second
// seed with a rate of its own. Each line's total follows from its rate and the
// parcel's area. Both lists offer the entries of the variety list.
//
// The crop forms fill it through the seed services, which see it as a
// Siemenlomake; the window forwards the user's edits to the same setters, so a
// box set by code and a box typed into recompute alike. A setter recomputes
// only when the text really changes, and nothing is computed while the tag is
// "EI LASKETA".
class SiemenMalli : public LANNOITA::Siemenlomake {
public:
    static inline const QString Otsikko = "Siemenen käyttö";
    static constexpr int NimenPituus = 40;
    static inline const QString LiianPitkaNimi = "Kentässä sallitaan vain 40 merkkiä";
    static inline const QString EiNimea = "Viljelykasvin siemenelle ei ole annettu nimeä.";
    static inline const QString MaaraPuuttuu = "Siemenelle on annettu nimi, mutta sen määrä puuttuu.";
    static inline const QString NimiPuuttuu = "Siemenelle on annettu määrä mutta sen nimi puuttuu.";
    // The small help buttons: beside the density, the seed weight and the two rates.
    static constexpr std::array<qint32, 4> Ohjeaiheet{3930, 3910, 3920, 3920};

    // The controls a refused "Hyväksy" sends the focus to, with their line.
    enum class Ohjain { lstLajike, txtYhteensa, txtKylvotiheys, txtTsp, txtItavyys, txtKgHa };
    struct Kohdistus {
        Ohjain ohjain;
        int rivi = 0;

        bool operator==(const Kohdistus&) const = default;
    };

    // The lists are filled from the variety list, which stays the caller's.
    explicit SiemenMalli(const LajikeTaulukkoTyyppi& lajikkeet);

    QString tag() const override { return tag_; }
    void asetaTag(const QString& tag) override { tag_ = tag; }
    void asetaPala(const QString& teksti) override { lblPala_ = teksti; }
    // The text of a line's list, typed or set; only choosing an item fills the line.
    void asetaLajike(int rivi, const QString& teksti) override;
    void asetaKylvotiheys(const QString& teksti) override;
    void asetaTsp(const QString& teksti) override;
    void asetaItavyys(const QString& teksti) override;
    void asetaKgHa(int rivi, const QString& teksti) override;
    void asetaYhteensa(int rivi, const QString& teksti) override;
    int lajikkeita(int rivi) const override;
    QString lajike(int rivi, int paikka) const override;
    // Choosing an item of a line's list: the entry's figures into the line,
    // "-" (or a position outside the list) empties them.
    void valitseLajike(int rivi, int paikka) override;
    void laskeYhteensa() override { LaskeKokonaismaarat(); }

    // Both totals again, as if both rates had just changed.
    void LaskeKokonaismaarat();
    // After the variety list editor ran for a line: when it changed the list,
    // both lists are rebuilt, that line goes back to "-" and the other keeps
    // what it shows.
    void PaivitaListat(int rivi, bool muuttui);

    // A number box: its caption, what it takes, and the control it is.
    struct Lukuruutu {
        QString otsikko;
        common::Syottosaanto saanto;
        Ohjain ohjain;
    };
    // Density, seed weight, germination, rate and total, as the crop's line
    // shows them; the second line has a rate and a total of the same kind.
    static const std::array<Lukuruutu, 5>& Lukuruudut();

    // Before showing: not accepted until "Hyväksy" says so.
    void Aloita() { miKumpiPainike_ = 0; }
    // "Hyväksy": the names and totals checked in order, then every figure by
    // its box's rule, however it came there (a rate worked out or taken from
    // the variety list); on success the record takes the dialog's values and
    // the dialog closes.
    bool Hyvaksy(SiemenTietue& siemen);
    // "Hylkää" and the close box.
    void Hylkaa() { miKumpiPainike_ = 0; }
    // -1 after "Hyväksy", else 0.
    qint16 miKumpiPainike() const { return miKumpiPainike_; }
    // Where a refused "Hyväksy" sends the focus, once.
    std::optional<Kohdistus> otaKohdistus();

    // The parcel's seed of a rate: area (ha) times rate (kg/ha) in fixed point
    // with four decimals, one decimal up to 10 kg, whole kilograms under 100,
    // tens from 100. A figure beyond the fixed point's range gives 0.
    static double LaskeSimentarveLohkolla(double lohkonAla, double siemenmaaraHalle);
    // A stored seed plan for a new area of its parcel: each line's total as the
    // dialog works it out from the line's rate for that area. A line without a
    // rate keeps the total typed for it, which no area gives.
    static SiemenTietue MaaratAlalle(SiemenTietue siemen, float lohkonAla);
    // The key filter of both lists' texts.
    static int NimenNappain(const Tekstikentta& kentta, int nappain);

    const QStringList& lista() const { return lista_; }
    // The position chosen in a line's list, -1 when its text was typed or set.
    int valittu(int rivi) const { return valittu_.at(rivi); }
    const QString& lstLajike(int rivi) const { return lstLajike_.at(rivi); }
    const QString& txtKylvotiheys() const { return txtKylvotiheys_; }
    const QString& txtTsp() const { return txtTsp_; }
    const QString& txtItavyys() const { return txtItavyys_; }
    const QString& txtKgHa(int rivi) const { return txtKgHa_.at(rivi); }
    const QString& txtYhteensa(int rivi) const { return txtYhteensa_.at(rivi); }
    const QString& lblPala() const { return lblPala_; }
    const QString& lblSiemenenVuosi(int rivi) const { return lblSiemenenVuosi_.at(rivi); }

private:
    bool lasketaan() const { return tag_ != LANNOITA::EiLasketa; }
    void taytaLista();
    void laskeKylvomaara();
    void laskeYhteensa(int rivi);
    // The trimmed name of a line, "-" counting as none.
    QString nimi(int rivi) const;
    // The first figure its box's rule does not take, told, with the focus to it.
    bool lukuKelpaa();

    const LajikeTaulukkoTyyppi& lajikkeet_;
    QString tag_;
    QStringList lista_;
    std::array<int, 2> valittu_{-1, -1};
    std::array<QString, 2> lstLajike_;
    QString txtKylvotiheys_;
    QString txtTsp_;
    QString txtItavyys_;
    std::array<QString, 2> txtKgHa_;
    std::array<QString, 2> txtYhteensa_;
    QString lblPala_;
    std::array<QString, 2> lblSiemenenVuosi_;
    qint16 miKumpiPainike_ = 0;
    std::optional<Kohdistus> kohdistus_;
};
