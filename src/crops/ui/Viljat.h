#pragma once

#include "crops/ViljaMalli.h"
#include "crops/ui/Kasvilomake.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTabWidget;
class QToolButton;
class frmLajikeN;

// The cereal and oil-crop form. Loaded hidden at start-up and shown modally when
// a parcel is planned. The first page holds the crop, its options and the rows
// of the need with the autumn column of a winter crop; the second the manure and
// the fertilisers. The figures the frame's panel knows are its own controls,
// placed here in the cereal's rows.
class Viljat : public Kasvilomake {
    Q_OBJECT
public:
    explicit Viljat(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3700;

    ViljaMalli& viljamalli() { return static_cast<ViljaMalli&>(malli()); }
    void paivita() override;
    // The control of a number box the model names.
    QLineEdit* kentta(ViljaMalli::Lukukentta kentta) const;

    QTabWidget* tabPohja = nullptr;
    QComboBox* KasviList = nullptr;
    QComboBox* Esikasvi = nullptr;
    QCheckBox* chkSuojavilja = nullptr;
    QCheckBox* chkMultavuus = nullptr;
    QCheckBox* chkPoutivuus = nullptr;
    QCheckBox* chkMyohainenKylvo = nullptr;
    QCheckBox* chkKorrensaade = nullptr;
    QCheckBox* chkYmpN = nullptr;
    QCheckBox* chkYmpP = nullptr;
    QCheckBox* chkLajikeN = nullptr;
    QLabel* lblLajikeN = nullptr;
    QLineEdit* txtSatotaso = nullptr;
    std::array<QLabel*, 4> lblSatotaso{};
    QFrame* shaSatotaso = nullptr;
    // 50 kg down and up inside the scale.
    QToolButton* imgSatoMiinus = nullptr;
    QToolButton* imgSatoPlus = nullptr;
    // "?" beside the P (0) and the K (1) need.
    std::array<QToolButton*, 2> cmdPerustele{};
    // The autumn dose's lamps; the spring dose's are the frame's.
    QToolButton* imgLamppuSyysN = nullptr;
    QToolButton* imgLamppuNsyysSaanti = nullptr;

    // The columns N, P, K and autumn N; the aid columns N, P and autumn N.
    std::array<QLabel*, 2> LabelSyysN{};
    std::array<QLabel*, 4> KasvilajiKg{};
    std::array<QLabel*, 3> lblEuKasvilaji{};
    std::array<QLabel*, 4> EsikasviKg{};
    std::array<QLabel*, 3> lblEuEsikasvi{};
    QLabel* MultavuusKg = nullptr;
    QLabel* lblEuMultavuus = nullptr;
    QLabel* CCCKg = nullptr;
    std::array<QLabel*, 3> lblVoimaperaisyys{};
    std::array<QLabel*, 2> lblEuVoimaperaisyys{};
    // Spring (0) and autumn (1) N.
    std::array<QLabel*, 2> lblMyohainenKylvo{};
    QLabel* lblEuMyohainenKylvo = nullptr;
    QLabel* lblPoutivuus = nullptr;
    QLabel* lblEuPoutivuus = nullptr;
    QLabel* lblSuojaviljanN = nullptr;
    QLabel* lblNtarkennus = nullptr;
    QLabel* lblEuNtarkennus = nullptr;
    // N, aid N, P, aid P.
    std::array<QLabel*, 4> lblPeltotaseRivi{};
    std::array<QLabel*, 4> LantaKg{};
    std::array<QLabel*, 3> lblEuLanta{};
    QLineEdit* TotNsyys = nullptr;
    QLabel* lblEuSyysN = nullptr;
    std::array<QLabel*, 4> lblSaanti{};
    std::array<QLabel*, 3> lblEusaanti{};
    // Beside N and autumn N: the upper arrow gives 5 kg more.
    QScrollBar* scrollMuutaN = nullptr;
    QScrollBar* scrollMuutaSyysN = nullptr;
    // " Älä hae syyslannoitetta", " Älä hae kevätlannoitetta".
    std::array<QCheckBox*, 2> chkSyysviljaEiLannoitetta{};

protected:
    QWidget* numerokentta(int kentta) const override;
    // The autumn N amount is the form's own box.
    QWidget* tarkistettavaKentta(KasvilomakkeenLannoitus::Kentta kentta, int i) const override;
    QWidget* kasviOhjain() const override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void naytaSivu(int sivu) override;

private:
    void rakennaValinnat(QGridLayout* asettelu);
    void rakennaLuvut(QGridLayout* asettelu);
    void liita();
    void naytaSyyssarake(bool syysvilja);
    void liitaKentat();
    // The amount box N, P, K (0..2) or autumn N (3); -1 for another control.
    int maara(const QObject* kohde) const;

    frmLajikeN* lajikeN_ = nullptr;
    bool rakennettu_ = false;
};
