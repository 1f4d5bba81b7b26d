#pragma once

#include "plandb/SiemenTietue.h"

#include <QString>
#include <functional>
#include <optional>

// The "Siemen" box of a crop form and the label beside it: ticking it opens the
// seed dialog for the parcel, and the accepted seed plan is shown in one line.
// The last accepted plan is remembered with the crop it was made for, and
// presets the dialog the next time the same crop is planned on this form,
// whichever parcel it is. The form calls this only while it computes (not
// under its tag "EI LASKETA").
class Siemenkohta {
public:
    static inline const QString ValitseKasvi = "Valitse ensin viljelykasvi";

    // The seed dialog: filled for the parcel (name, area in hectares, crop text
    // and the record), preset from a remembered record when one is given; true
    // when the user accepted, and the record then holds the result.
    using Siemendialogi = std::function<bool(const QString& lohko, float ala, const QString& kasvi,
                                             SiemenTietue& siemen, const SiemenTietue* esiasetus)>;

    // The seed plan last accepted on the form and the crop name it was made for.
    struct MuistettuSiemen {
        SiemenTietue siemen;
        QString kasvi;
    };

    // What the form has to do after a click of the box.
    enum class Seuraus {
        Valmis,
        // No crop was chosen: the focus goes to the crop list when it can take it.
        KohdistaKasviin,
    };

    // A new plan: the box unchecked and the label empty; the form clears the
    // seed record itself. The remembered plan stays.
    void Nollaa();
    // A stored plan: the box as the plan says and the label from its seed record.
    void Tayta(bool siemenenKaytto, const SiemenTietue& siemen);

    // The user ticked (valittu) or unticked the box. Clears the seed record;
    // with a crop chosen the dialog then runs, and an accepted plan is shown
    // and remembered for the crop `kasvilaji`.
    Seuraus Valitse(bool valittu, bool kasviValittu, const QString& kasvilaji, const QString& lohko, float ala,
                    SiemenTietue& siemen, const Siemendialogi& dialogi);

    // One line of the seed plan: each named variety with its rate, the second
    // after " / " (so a plan of only a second seed begins with it).
    static QString Seloste(const SiemenTietue& siemen, const QString& erotin = " / ");

    // What stands between the two seeds in the label of an accepted plan (a
    // stored plan shows " / ").
    QString hyvaksyttyErotin = " / ";
    // And in the label of a stored plan.
    QString taytettyErotin = " / ";
    // Whether the remembered plan presets the dialog; a form that fills the
    // dialog afresh each time turns it off.
    bool esiasetaMuistetulla = true;

    // A planning model's box and label, as the model parcel had them.
    void AsetaMallista(bool valittu, const QString& teksti)
    {
        chkSiemen_ = valittu;
        lblSiemen_ = teksti;
    }

    bool chkSiemen() const { return chkSiemen_; }
    const QString& lblSiemen() const { return lblSiemen_; }
    const std::optional<MuistettuSiemen>& mtMuistettuSiemen() const { return mtMuistettuSiemen_; }

private:
    bool chkSiemen_ = false;
    QString lblSiemen_;
    std::optional<MuistettuSiemen> mtMuistettuSiemen_;
};
