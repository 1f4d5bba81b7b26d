#pragma once

#include "crops/KasvilomakeMalli.h"
#include "plandb/Kasviryhmat.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class Lannoitusruutu;
class frmMallit;
class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The window every crop form stands on: the common buttons and menus, accept,
// cancel and the close box. The form's own controls go into `sisalto()`, inside
// the scrolled frame; what the buttons do is the model's.
class Kasvilomake : public QDialog {
    Q_OBJECT
public:
    // Over a model that someone else keeps.
    Kasvilomake(KasvilomakeMalli& malli, qint32 ohjeaihe, QWidget* parent = nullptr);
    // Over a model of its own.
    Kasvilomake(std::unique_ptr<KasvilomakeMalli> malli, qint32 ohjeaihe, QWidget* parent = nullptr);
    ~Kasvilomake() override;

    static inline const QString Tulossa = "Tulossa myöhemmin";

    // The frame's model for a form whose own model has not come yet: the
    // caption's name and the group's crop table, nothing more.
    static std::unique_ptr<KasvilomakeMalli> runkomalli(plandb::Kasviryhma ryhma, const QString& nimi);

    KasvilomakeMalli& malli() { return malli_; }

    // What "Historia" opens (the rotation window of the current parcel's base
    // parcel); without it the button waits disabled with its hint.
    void asetaHistoria(std::function<void()> avaa);
    // What "P- taseet" opens (the P-balance history of the current parcel's base
    // parcel); without it the button waits disabled with its hint.
    void asetaPTasehistoria(std::function<void()> avaa);
    // What "Hae" by the field balance asks (the action plan of the balances for
    // the current parcel's base parcel); without it the button waits disabled.
    void asetaPeltotase(std::function<void()> hae);
    const KasvilomakeMalli& malli() const { return malli_; }
    qint32 ohjeaihe() const { return ohjeaihe_; }
    // Shows the model's state again after code changed it.
    virtual void paivita();
    // The planning models' window of this form, loaded on first use and hidden,
    // not closed, by its buttons.
    frmMallit& mallit();

    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;
    QPushButton* cmdNaytteet;
    QPushButton* cmdHistoria;
    QPushButton* cmdPTasehistoria;
    QPushButton* cmdMuistilappu;
    QLabel* txtMuistilappuOn;
    QPushButton* cmdKasvinsuojelu;
    QLabel* lblKasvinsuojelu;
    QCheckBox* chkSiemen;
    QLabel* lblSiemen;
    QCheckBox* chkHivenet;
    QLabel* lblHivenet;
    QPushButton* cmdTarkennaN;
    QPushButton* cmdMallit;
    QPushButton* cmdPeltotase;
    QPushButton* cmdNollaaPeltotase;
    QLabel* lblPeltotaseOtsikko;
    // N, aid N, P, aid P.
    std::array<QLabel*, 4> lblPeltotase;

    QMenuBar* valikko;
    QAction* mnuOhje;
    QAction* mnuLaskin;
    QAction* mnuNaytteet;
    QAction* mnuNPK;
    std::array<QAction*, 3> mnuAlue;
    std::array<QAction*, 3> mnuMaalajiryhma;

    // Manure, fertilisers and the sums.
    Lannoitusruutu* lannoitus;

    QScrollArea* scrlPystyvieritys;
    QWidget* picOhjaintenKehys;

public slots:
    void accept() override;
    void reject() override;

protected:
    // Where the form puts its own controls.
    QVBoxLayout* sisalto() const { return sisalto_; }
    // "Tarkenna" of the given application (the berry form has two).
    void tarkenna(int kerta);
    void closeEvent(QCloseEvent* tapahtuma) override;
    void showEvent(QShowEvent* tapahtuma) override;
    // The form's crop list, where the model sends the focus when no crop is chosen.
    virtual QWidget* kasviOhjain() const { return nullptr; }
    // The amount box the model sends the focus to.
    virtual QWidget* summaOhjain() const;
    // Brings the tab page forward that the model asked for.
    virtual void naytaSivu(int /*sivu*/) {}
    // The box of a typed figure in the model's numbering.
    virtual QWidget* numerokentta(int /*kentta*/) const { return nullptr; }
    // The box of a checked figure, in the numbering of the model's checks.
    virtual QWidget* tarkistettavaKentta(KasvilomakkeenLannoitus::Kentta kentta, int i) const;
    // Runs the model's handler of a control of the form, unless the form is
    // only showing the model's state in its controls, and redraws after it.
    void tee(const std::function<void()>& toiminto);
    // A check box whose click runs the model's handler through `tee`.
    void liitaRuutu(QCheckBox* ruutu, const std::function<void(bool)>& aseta);
    // Redraws and takes the focus and tab page the model asked for.
    void jalkeen();

    // Set while the form writes the model's state into its own controls.
    bool paivitetaan_ = false;

private:
    void rakenna();
    void rakennaValikot();
    void sijoita();
    void naytaNayte();

    std::unique_ptr<KasvilomakeMalli> oma_;
    KasvilomakeMalli& malli_;
    qint32 ohjeaihe_;
    std::function<void()> historia_;
    std::function<void()> pTasehistoria_;
    std::function<void()> peltotase_;
    QVBoxLayout* sisalto_ = nullptr;
    bool sijoitettu_ = false;
    frmMallit* mallit_ = nullptr;
};
