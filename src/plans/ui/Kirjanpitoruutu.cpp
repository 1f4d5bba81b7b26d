/*
 * Puts the ledger pages together as tabs, joins their fields to two data controls and hands the
 * page commands to a KirjanpitosivutMalli that works on the same two rows. A command on the rows
 * goes through komento: the fields are collected into the rows, the model changes the rows, and
 * the fields and lists are drawn from them again. The current parcel is read from GLOBAL::state()
 * when the command runs, so the pages keep no parcel of their own. Commands reach the rows only
 * between sido and irrota. The copies of sowing and trace elements from the plan end with
 * kirjoitaRivit, which writes the rows.
 */
#include "plans/ui/Kirjanpitoruutu.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/NakyvissaPidettavat.h"
#include "manure/ui/frmSyksynLanta.h"
#include "plandb/Frame.h"
#include "plandb/Kalkitus.h"
#include "plandb/Kirjanpito.h"
#include "plans/Lannoitustaso.h"
#include "platform/ui/DataControl.h"
#include "records/Hivensiirto.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Kylvosiirto.h"
#include "records/Lannoitussiirto.h"
#include "records/PTasehistoria.h"
#include "records/ui/Hoitosivu.h"
#include "records/ui/Kalkkisivu.h"
#include "records/ui/Kirjanpitokentat.h"
#include "records/ui/Kylvosivu.h"
#include "records/ui/Lannoitussivu.h"
#include "records/ui/Muistiinpanosivu.h"
#include "records/ui/Satosivu.h"
#include "records/ui/frmIlmoitaTasausmerkinnasta.h"
#include "records/ui/frmKirjanpidonLannoitevalinta.h"
#include "records/ui/frmKirjanpidonLantavalinta.h"
#include "records/ui/frmPTase.h"
#include "records/ui/frmValmiitMerkinnat.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The default answer opens the real dialog. cmdLantaSyksylla_Click calls this without checking it,
// so a replacement must be a callable function, not an empty one.
std::function<bool(QString&, QWidget*)> Kirjanpitoruutu::KysySyksynLanta = [](QString& teksti, QWidget* parent) {
    return frmSyksynLanta::SyksynLanta(teksti, parent);
};

// The pages are made without a parent; addTab below hands them to the tab widget, which then owns
// them. lblKylvoSelite only points at the sowing page's own label, so kylvosivu has to stay
// declared before it in the class: members are initialised in the order of declaration. The hooks
// such as polku are still empty here, which is why the handlers look at them when they run and not
// when they are connected.
Kirjanpitoruutu::Kirjanpitoruutu(QPlainTextEdit* tilanTamanVuodenMemo, QPlainTextEdit* tilanEdVuodenMemo,
                                 QWidget* parent)
    : QTabWidget(parent), lannoitussivu(new records::ui::Lannoitussivu), kylvosivu(new records::ui::Kylvosivu),
      hoitosivu(new records::ui::Hoitosivu), satosivu(new records::ui::Satosivu),
      kalkkisivu(new records::ui::Kalkkisivu), muistiinpanosivu(new records::ui::Muistiinpanosivu),
      lblKylvoSelite(kylvosivu->lblKylvoSelite)
{
    // Every page's tab in sight: the pane is at least as wide as the tabs.
    setUsesScrollButtons(false);
    // The windows kept over the plan window open clear of the pages' commands
    // for several parcels and of the way to the fertiliser use.
    for (QPushButton* p : {lannoitussivu->cmdLannoitteetUseita, lannoitussivu->cmdLannoitteidenKaytto,
                           kylvosivu->cmdKylvoUseita, hoitosivu->cmdHoitoUseita, satosivu->cmdUseita})
        common::ui::pidaNakyvissa(*p);

    // The plan of the current parcel and its commands, on top of the fertilisation page.
    auto* lannoitus = lannoitussivu;
    // These widgets belong to the plan window's side of the page: they are made here and put into
    // the layout that the page leaves open for them, while the page itself knows nothing of them.
    lblLanSuSelite = new QLabel(lannoitus);
    lblLanSuSelite->setWordWrap(true);
    cmdLannoitusSuunnittele = common::ui::suljettuPainike("Suunnittele", lannoitus);
    cmdLannoitusMuuta = common::ui::suljettuPainike("Korjaa", lannoitus);
    cmdLannoitusNayta = common::ui::suljettuPainike("Näytä", lannoitus);
    cmdLannoitusPoista = common::ui::suljettuPainike("Poista", lannoitus);
    auto* suunnitelmapainikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdLannoitusSuunnittele, cmdLannoitusMuuta, cmdLannoitusNayta, cmdLannoitusPoista})
        suunnitelmapainikkeet->addWidget(p);
    optLannoitustaso = {new QRadioButton("Perustaso", lannoitus), new QRadioButton("Tarkennettu", lannoitus)};
    lannoitustasot_ = new QButtonGroup(this);
    auto* tasorivi = new QHBoxLayout;
    for (int i = 0; i < int(optLannoitustaso.size()); ++i) {
        // The button's id in the group is its index in optLannoitustaso: 0 for "Perustaso", 1 for
        // "Tarkennettu". optLannoitustaso_Click turns the id into the stored word and
        // lblLannoitustaso_Change uses the number as an index, so the two must stay equal.
        lannoitustasot_->addButton(optLannoitustaso[i], i);
        tasorivi->addWidget(optLannoitustaso[i]);
    }
    tasorivi->addStretch(1);
    lblLannoitustaso = new QLineEdit(lannoitus);
    lblLannoitustaso->hide();
    // idClicked comes only from a user's click, while textChanged also comes when the program sets
    // the text. A click therefore writes the word, the changed text sets the option that is
    // already set, and it ends there. With a toggle signal here, showing another parcel's row
    // would start a write back into the field.
    connect(lannoitustasot_, &QButtonGroup::idClicked, this, &Kirjanpitoruutu::optLannoitustaso_Click);
    connect(lblLannoitustaso, &QLineEdit::textChanged, this, &Kirjanpitoruutu::lblLannoitustaso_Change);
    auto* selite = new QHBoxLayout;
    selite->addWidget(new QLabel("SUUNNITELMA: ", lannoitus));
    selite->addWidget(lblLanSuSelite, 1);
    lannoitus->suunnitelma->addLayout(selite);
    lannoitus->suunnitelma->addLayout(suunnitelmapainikkeet);
    lannoitus->suunnitelma->addLayout(tasorivi);

    // The nitrogen refinements of the whole plan, beside the field crops' measures.
    cmdNaytaNTarkennukset = new QPushButton("Näytä", muistiinpanosivu);
    auto* tarkennusrivi = new QHBoxLayout;
    tarkennusrivi->addWidget(new QLabel("N- tarkennukset:", muistiinpanosivu));
    tarkennusrivi->addWidget(cmdNaytaNTarkennukset);
    tarkennusrivi->addStretch(1);
    muistiinpanosivu->peltokasvit->addLayout(tarkennusrivi);

    // The farm's memos, which go with the farm data rather than the parcel's rows.
    muistiinpanosivu->tilanMuistiinpanot->addWidget(
        new QLabel("Edelliseltä vuodelta siirtynyt koko tilan muistiinpano:", muistiinpanosivu));
    // The memo box comes from the caller, but once it is in the page's layout Qt makes it a child
    // of the page, and it is deleted with the page.
    muistiinpanosivu->tilanMuistiinpanot->addWidget(tilanEdVuodenMemo);
    muistiinpanosivu->tilanMuistiinpanot->addWidget(
        new QLabel("Koko tilaa koskeva muistiinpano, joka siirtyy seuraavalle vuodelle.", muistiinpanosivu));
    muistiinpanosivu->tilanMuistiinpanot->addWidget(tilanTamanVuodenMemo);

    // The liming plan of the current parcel and its commands.
    auto* kalkki = kalkkisivu;
    lblKalSuTehty = new QLabel(kalkki);
    cmdKalkitus = new QPushButton("Suunnittele", kalkki);
    cmdKalkkiPoista = new QPushButton("Poista", kalkki);
    cmdKalkkiArvio = new QPushButton("Arvioi", kalkki);
    cmdNaytaKalkki = new QPushButton("Näytä", kalkki);
    auto* kalkituspainikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdKalkitus, cmdKalkkiPoista, cmdKalkkiArvio, cmdNaytaKalkki})
        kalkituspainikkeet->addWidget(p);
    auto* kalkitusrivi = new QHBoxLayout;
    kalkitusrivi->addWidget(new QLabel("Kalkitussuunnitelma:", kalkki));
    kalkitusrivi->addWidget(lblKalSuTehty, 1);
    kalkki->suunnitelma->addLayout(kalkitusrivi);
    kalkki->suunnitelma->addLayout(kalkituspainikkeet);

    // The plant-cover button reads the marks of every parcel.
    cmdKasvipeite = new QPushButton(common::ui::kuvake("ico16Ohje"), QString(), satosivu);
    cmdKasvipeite->setToolTip("Kasvipeitteinen ala");
    satosivu->kasvipeite->addWidget(cmdKasvipeite);

    // The order of these calls gives the tab indexes. naytaMuistiinpano opens the notes as index
    // 5, so a page added or moved before them means changing that number too.
    addTab(lannoitussivu, "Lannoitus");
    addTab(kylvosivu, "Kylvö");
    addTab(hoitosivu, "Hoito");
    addTab(satosivu, "Sato");
    addTab(kalkkisivu, "Kalkki,hivenet");
    addTab(muistiinpanosivu, "Muistiinpanot");

    // Reads the parcel's area anew at each call. The handlers copy this function and not a number,
    // so they follow the user to another parcel without being connected again.
    const auto pala = [] { return double(GLOBAL::state().LohkoTietue.Pala); };
    satosivu->ala = pala;
    connect(kylvosivu->cmdPvmLannoitteesta, &QPushButton::clicked, this,
            [this] { komento([](records::KirjanpitosivutMalli& m) { m.kopioiPvmLannoituksesta(); }); });
    for (int i = 0; i < 2; ++i) {
        // Leaving the kg/ha box hands the model the row number and the area. komento collects the
        // fields first, so the model already sees the figure just typed. The inner function may
        // capture by reference because komento runs it before it returns; the outer one outlives
        // this loop and must copy i and pala.
        records::ui::kunPoistutaan(kylvosivu->txtKgHa[std::size_t(i)], [this, i, pala] {
            komento([&](records::KirjanpitosivutMalli& m) { m.kgHaltaPoistuttu(i, pala()); });
        });
        // The same pair from the other side: leaving the total box goes to its own model method,
        // so the box the user left last decides which way the figures are worked out.
        records::ui::kunPoistutaan(kylvosivu->txtYhtKg[std::size_t(i)], [this, i, pala] {
            komento([&](records::KirjanpitosivutMalli& m) { m.yhtKgPoistuttu(i, pala()); });
        });
    }
    // Harvests are numbered 1 to 4 for the model and for LaskeSato, but the button arrays start
    // from 0: harvest 1 uses element 0 and harvest 4 element 3.
    for (int n = 1; n <= 4; ++n) {
        connect(satosivu->cmdLaskeYhtSato[std::size_t(n - 1)], &QPushButton::clicked, this,
                [this, n] { LaskeSato(n); });
        connect(satosivu->cmdLaskeKeskisato[std::size_t(n - 1)], &QPushButton::clicked, this,
                [this, n, pala] { komento([&](records::KirjanpitosivutMalli& m) { m.laskeKeskisato(n, pala()); }); });
    }
    for (int i = 0; i < 4; ++i) {
        // clicked and not toggled: the boxes are also set by the program when the mark is shown
        // again, and that must not count as the user's change, which is what Muuttaja::Kayttaja
        // tells the model.
        connect(lannoitussivu->chkPtasaus[std::size_t(i)], &QCheckBox::clicked, this, [this, i](bool valittu) {
            tasauskomento([&](records::KirjanpitosivutMalli& m) {
                return m.chkPtasaus_Click(i, valittu, records::Muuttaja::Kayttaja);
            });
        });
    }
    for (int i = 0; i < 6; ++i) {
        connect(hoitosivu->cmdTaytaKasvinsuojelu[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            QString teksti, pvm;
            // The dialog comes before komento, so a cancelled choice leaves both the fields and
            // the rows untouched.
            if (!frmValmiitMerkinnat::ValmiitKasvinsuojelumerkinnat(teksti, pvm, window()))
                return;
            // The model counts the care marks from 1, as the columns do: the first button, i = 0,
            // fills mark 1.
            komento([&](records::KirjanpitosivutMalli& m) { m.valmisHoitomerkinta(i + 1, teksti, pvm); });
        });
    }
    connect(lannoitussivu->cmdHaeLannoitteet, &QPushButton::clicked, this, &Kirjanpitoruutu::cmdHaeLannoitteet_Click);
    connect(lannoitussivu->cmdHaeLannat, &QPushButton::clicked, this, &Kirjanpitoruutu::cmdHaeLannat_Click);
    connect(lannoitussivu->cmdTeeTase, &QPushButton::clicked, this,
            [this] { tasauskomento([](records::KirjanpitosivutMalli& m) { return m.cmdTeeTase_Click(); }); });
    connect(lannoitussivu->cmdTasausNyt, &QPushButton::clicked, this,
            [this] { tasauskomento([](records::KirjanpitosivutMalli& m) { return m.cmdTasausNyt_Click(); }); });
    connect(lannoitussivu->cmdHaeTasausmerkinnanAlku, &QPushButton::clicked, this,
            &Kirjanpitoruutu::cmdHaeTasausmerkinnanAlku_Click);
    // Only looks at the balance history of the base parcel. It goes past komento, so it neither
    // collects the fields nor needs bound rows.
    connect(lannoitussivu->cmdTasausjakso, &QPushButton::clicked, this, [this] {
        frmPTase::NaytaTasetiedot(polku ? polku() : QString(), GLOBAL::state().LohkoTietue.perLohTunnus, window());
    });
    connect(kalkkisivu->cmdKalSuToteutettu, &QPushButton::clicked, this, &Kirjanpitoruutu::cmdKalSuToteutettu_Click);
    connect(muistiinpanosivu->cmdEdVuodenMuistiinpano, &QPushButton::clicked, this, [this] {
        // The note window shows the note as the page holds it now.
        komento([](records::KirjanpitosivutMalli&) {});
        if (AvaaMuistiinpanoikkuna)
            AvaaMuistiinpanoikkuna(true);
    });
    // textChanged also comes when the field is filled from the row, so the note window follows a
    // change of parcel as well as typing.
    connect(muistiinpanosivu->txtEdVuodenMuistiinpano, &QPlainTextEdit::textChanged, this, [this] {
        if (PaivitaMuistiinpano)
            PaivitaMuistiinpano(muistiinpanosivu->txtEdVuodenMuistiinpano->toPlainText());
    });
    connect(muistiinpanosivu->cmdLantaSyksylla, &QPushButton::clicked, this, &Kirjanpitoruutu::cmdLantaSyksylla_Click);
    connect(muistiinpanosivu->cmdSyksyllaMiten, &QPushButton::clicked, this, [] {
        common::show(
            "Tähän merkitään muistiinpano suunnitteluvuoden syksyllä levitetystä lannasta, joka EI kuulu tämän "
            "viljelyvuoden lannoitukseen (ravinteet eivät tule käyttöön tänä satovuotena).\n\nSyksyllä "
            "levitetty lanta lisätään seuraavan vuoden suunnitelmaan samalla tavalla kuin keväällä levitetty "
            "lantakin, mutta levitysajankohta=syksy.",
            common::Icon::Information);
    });
    kytkeSuunnitelmasta();
}

// Defined here because the header only declares KirjanpitosivutMalli, and unique_ptr needs the
// whole type to delete it.
Kirjanpitoruutu::~Kirjanpitoruutu() = default;

// Keeps plain pointers to both controls and gives their cursors to the model, so the controls must
// live until irrota has been called. The model and the fields share the same rows; that is why
// komento has to collect before the model works and show the rows after it.
void Kirjanpitoruutu::sido(platform::ui::DataControl& kirjanpito, platform::ui::DataControl& kirjanpito_2)
{
    kirjanpito_ = &kirjanpito;
    kirjanpito_2_ = &kirjanpito_2;
    malli_ = std::make_unique<records::KirjanpitosivutMalli>(kirjanpito.cursor(), kirjanpito_2.cursor());
    // Asked when the model needs it, so the model gets the parcel that is current then and not the
    // one that was current at binding.
    malli_->peruslohko = [] { return GLOBAL::state().LohkoTietue.perLohTunnus; };
    malli_->NaytaKehoitus = [this](const QStringList& kasvulohkot, const QStringList& peruslohkot,
                                   const QStringList& merkinnat) {
        frmIlmoitaTasausmerkinnasta::NaytaKehoitus(kasvulohkot, peruslohkot, merkinnat, window());
    };
    platform::ui::DataControl& k = kirjanpito;
    // Each box takes as many characters as its column holds.
    const auto sidoKentta = [&k](QWidget* kentta, const QString& sarake) {
        k.bind(kentta, sarake);
        records::ui::rajaaSarakkeenLeveyteen(kentta, plandb::kirjanpitosarakkeenLeveys(sarake));
    };

    records::ui::Lannoitussivu& l = *lannoitussivu;
    // The index of txtRavinteet is the box's place on the page and does not run with the columns:
    // 3 and 5 are not bound here. A loop over the array would join the wrong boxes to the columns.
    sidoKentta(l.txtRavinteet[0], "yhtN");
    sidoKentta(l.txtRavinteet[1], "yhtP");
    sidoKentta(l.txtRavinteet[2], "yhtK");
    sidoKentta(l.txtVuodenTase[0], "txtVuodenTaseN");
    sidoKentta(l.txtVuodenTase[1], "txtVuodenTaseP");
    sidoKentta(l.txtVuodenTase[2], "txtVuodenTaseK");
    sidoKentta(l.txtRavinteet[4], "siirtyvaYmpN");
    sidoKentta(l.txtRavinteet[6], "siirtyvaYmpP");
    sidoKentta(l.txtRavinteet[7], "siirtyvaK");
    sidoKentta(l.lblTasaus, "sPTasaus");
    sidoKentta(l.txtTasausAlkanut, "sTasauksenAlVuosi");
    // Binding the hidden field is what makes the two level options follow the row: showing a row
    // changes the text, and lblLannoitustaso_Change sets the options from it.
    sidoKentta(lblLannoitustaso, "sSuunnittelutapa");

    records::ui::Kylvosivu& s = *kylvosivu;
    sidoKentta(s.txtKasvilaji35[0], "kasvilaji");
    sidoKentta(s.txtKasvilaji35[1], "esikasvi");
    sidoKentta(s.cmbMuokkaus50[0], "perusmuokkaus");
    sidoKentta(s.txtPvm[0], "perusmuokkausPvm");
    sidoKentta(s.cmbMuokkaus50[1], "kylvomuokkaus");
    sidoKentta(s.txtPvm[1], "kylvomuokPvm");
    for (int i = 0; i < 2; ++i) {
        // The columns count from 1. For i = 0 the names are lajike1, lajike1KgHa, lajike1Yht and
        // kylvoPvm1.
        const QString n = QString::number(i + 1);
        sidoKentta(s.txtSiemen[std::size_t(i)], "lajike" + n);
        sidoKentta(s.txtKgHa[std::size_t(i)], "lajike" + n + "KgHa");
        sidoKentta(s.txtYhtKg[std::size_t(i)], "lajike" + n + "Yht");
        // The first two date boxes hold the tillage dates bound above, so sowing dates 1 and 2 go
        // into boxes 2 and 3.
        sidoKentta(s.txtPvm[std::size_t(i + 2)], "kylvoPvm" + n);
    }

    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        sidoKentta(hoitosivu->txtChar60[std::size_t(i)], "kasvins" + n);
        sidoKentta(hoitosivu->txtKasvinsPvm[std::size_t(i)], "kasvins" + n + "Pvm");
    }

    records::ui::Satosivu& t = *satosivu;
    for (int i = 0; i < 4; ++i) {
        // Here n is the start of the column name and not a bare number: for i = 2 the columns are
        // sato3, sato3KgHa, sato3KgYht and sato3Pvm.
        const QString n = "sato" + QString::number(i + 1);
        sidoKentta(t.txtChar25[std::size_t(i)], n);
        sidoKentta(t.txtSingle[std::size_t(i)], n + "KgHa");
        sidoKentta(t.txtSum[std::size_t(i)], n + "KgYht");
        sidoKentta(t.txtPvm[std::size_t(i)], n + "Pvm");
    }
    sidoKentta(t.txtSuojakaista, "txtSuojakaista");
    sidoKentta(t.chkPiennar, "chkPiennar");
    sidoKentta(t.chkKasvipeitteisyys2, "chkKasvipeite");

    sidoKentta(kalkkisivu->txtToteutettuKalkitus, "txtKalkitus");
    sidoKentta(kalkkisivu->txtKalkittuVuonna, "txtKalkittuVuonna");
    sidoKentta(kalkkisivu->txtToteutettuHivLan, "txtHivenet");
    sidoKentta(kalkkisivu->txtHivLanVuonna, "txtHivViimeksi");

    records::ui::Muistiinpanosivu& m = *muistiinpanosivu;
    sidoKentta(m.txtKirjanpidonMuistiinpano, "txtMuistilappu");
    sidoKentta(m.txtEdVuodenMuistiinpano, "sMPanoEdVuosi");
    sidoKentta(m.txtSeuraavanVuodenMpano, "sMPanoTamaVuosi");
    sidoKentta(m.lblLantaSyksylla, "sSyksynLanta");
    sidoKentta(m.txtLisatoimenpide, "txtLisatoimenpiteenMuistiinpano");
    // The notes page keeps each measure's box together with its column name, so a measure added to
    // that list is bound here without a change. as_const keeps a shared Qt container from being
    // copied by the loop.
    for (const records::ui::Muistiinpanosivu::Toimenpide& toimenpide : std::as_const(m.toimenpiteet))
        sidoKentta(toimenpide.ruutu, QString::fromLatin1(toimenpide.sarake));
}

// Call this while the controls still exist. The model goes first, as it works on their cursors.
// Nothing is collected or written here, so edits that are still only in the fields must be taken
// care of before the call. Afterwards komento does nothing until the next sido.
void Kirjanpitoruutu::irrota()
{
    malli_.reset();
    kirjanpito_ = nullptr;
    kirjanpito_2_ = nullptr;
}

void Kirjanpitoruutu::naytaRivit()
{
    // One check covers both controls, because sido sets them together and irrota clears them
    // together.
    if (!kirjanpito_)
        return;
    kirjanpito_->UpdateControls();
    kirjanpito_2_->UpdateControls();
    // The two lists are not bound to columns, so UpdateControls does not reach them and they are
    // built separately from the rows.
    MuodostaLannoitelista();
}

void Kirjanpitoruutu::MuodostaLannoitelista()
{
    // Without rows both lists are emptied, so that the previous plan's entries do not stay in
    // sight.
    if (!malli_) {
        lannoitussivu->naytaListat({}, {});
        return;
    }
    lannoitussivu->naytaListat(malli_->lannoitelista(), malli_->lantalista());
}

// The one way for a command to reach the rows. The order matters: showing the rows overwrites the
// fields, so a figure typed but not yet collected would be lost. It returns nothing, and callers
// that need a result capture a variable; they must give it a starting value that also suits
// unbound rows or an exception, since the work may then not run to its end. The template can stay
// in this file because only this file uses it.
template <class Tyo> void Kirjanpitoruutu::komento(Tyo&& tyo)
{
    if (!malli_)
        return;
    // The commands work on the rows in memory; a row without a current record
    // or a column leaves the fields as they were.
    try {
        kirjanpito_->collect();
        kirjanpito_2_->collect();
        tyo(*malli_);
        naytaRivit();
    } catch (const std::exception&) {
    }
}

// kohde starts as Ei, so unbound rows or an exception move no focus. The boxes are set from the
// mark even then: a clicked box has already changed on the screen, and this puts it back when the
// model did not accept the change.
template <class Tyo> void Kirjanpitoruutu::tasauskomento(Tyo&& tyo)
{
    records::Kohdistus kohde = records::Kohdistus::Ei;
    komento([&](records::KirjanpitosivutMalli& m) { kohde = tyo(m); });
    lannoitussivu->lblTasaus_Change();
    lannoitussivu->kohdista(kohde);
}

// False when the model cleared nothing, and also when no rows are bound or the work ended in an
// exception.
bool Kirjanpitoruutu::TyhjennaLannoitteenKirjanpitomerkinnanSarake(int rivi)
{
    bool tyhjennetty = false;
    komento(
        [&](records::KirjanpitosivutMalli& m) { tyhjennetty = m.TyhjennaLannoitteenKirjanpitomerkinnanSarake(rivi); });
    return tyhjennetty;
}

bool Kirjanpitoruutu::TyhjennaLannanKirjanpitomerkinnanSarake(int rivi)
{
    bool tyhjennetty = false;
    komento([&](records::KirjanpitosivutMalli& m) { tyhjennetty = m.TyhjennaLannanKirjanpitomerkinnanSarake(rivi); });
    return tyhjennetty;
}

// True tells that the number was valid and rows were bound, not that a total came out: komento
// keeps exceptions to itself. LaskeSato(0) and LaskeSato(5) return false before the rows are
// touched.
bool Kirjanpitoruutu::LaskeSato(int sato)
{
    if (sato < 1 || sato > 4 || !malli_)
        return false;
    const double pala = GLOBAL::state().LohkoTietue.Pala;
    komento([&](records::KirjanpitosivutMalli& m) { m.laskeYhtSato(sato, pala); });
    return true;
}

void Kirjanpitoruutu::naytaMuistiinpano()
{
    setCurrentIndex(5);
    muistiinpanosivu->naytaKasvulohkonMuistiinpano();
}

void Kirjanpitoruutu::cmdKalSuToteutettu_Click()
{
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    // Key 0 means no current parcel, and then nothing is told. A parcel without a liming plan,
    // fKeyKalSu 0, does get a message, because there the user can see why nothing was fetched.
    if (lohko.keyLohko == 0 || !malli_)
        return;
    if (lohko.fKeyKalSu == 0) {
        common::show("Lohkolla ei ole kalkitussuunnitelmaa. Kirjanpitotietoja ei voida hakea", common::Icon::Warning);
        return;
    }
    KalkitusTietue suunnitelma;
    // The plan is read before komento starts, so a failed read leaves the fields and rows as they
    // were.
    if (!basKALKKI::LueKalkitussuunnitelma(polku ? polku() : QString(), lohko.keyLohko, suunnitelma))
        return;
    // The kind and the amount of lime go into the rows and are shown; this command itself does not
    // call kirjoitaRivit.
    komento([&](records::KirjanpitosivutMalli& m) {
        m.kalkitusSuunnitelmasta(suunnitelma.txtKalkkilaji, suunnitelma.tHa);
    });
}

void Kirjanpitoruutu::cmdHaeTasausmerkinnanAlku_Click()
{
    const QString suunnitelma = polku ? polku() : QString();
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    // The search may need the user to see the balance figures, so it gets a function that opens
    // them for the parcel it names. The path is copied into that function, so both use the same
    // plan.
    const qint32 vuosi = PTasehistoria::HaeTasausmerkinnanAlku(
        suunnitelma, lohko.perLohTunnus, lohko.kasvuLohTunnus, lohko.Pala,
        [this, suunnitelma](const QString& tunnus) { frmPTase::NaytaTasetiedot(suunnitelma, tunnus, window()); });
    // Only a positive year is stored, as text: 2004 becomes "2004". With 0 or less the earlier
    // mark stays in the field.
    if (vuosi > 0)
        komento([vuosi](records::KirjanpitosivutMalli& m) { m.aseta("sTasauksenAlVuosi", QString::number(vuosi)); });
}

void Kirjanpitoruutu::cmdLantaSyksylla_Click()
{
    QString teksti;
    // The question is asked before komento, so a cancelled dialog changes nothing. The text starts
    // empty; the old note is not given to the dialog.
    if (!KysySyksynLanta(teksti, window()))
        return;
    komento([&](records::KirjanpitosivutMalli& m) { m.syksynLanta(teksti); });
}

void Kirjanpitoruutu::cmdHaeLannoitteet_Click()
{
    tasauskomento([this](records::KirjanpitosivutMalli& m) {
        // The choice dialog opens inside the command, after the fields have been collected and
        // before the rows are shown again. The model prepares the list, the dialog changes it in
        // place and its answer goes back to the model. m refers to malli_, so irrota must not be
        // called while the dialog is open.
        m.cmdHaeLannoitteet_Click([this](records::Lannoitekirjaukset& rivit) {
            return frmKirjanpidonLannoitevalinta::ValitseLannoitteet(rivit, window());
        });
        return records::Kohdistus::Ei;
    });
}

void Kirjanpitoruutu::cmdHaeLannat_Click()
{
    tasauskomento([this](records::KirjanpitosivutMalli& m) {
        m.cmdHaeLannat_Click([this](records::Lantakirjaukset& rivit) {
            return frmKirjanpidonLantavalinta::ValitseLanta(rivit, window());
        });
        // The choice asks for no move of focus; tasauskomento is used so that the equalisation
        // boxes are set again after the fetch.
        return records::Kohdistus::Ei;
    });
}

void Kirjanpitoruutu::optLannoitustaso_Click()
{
    const int valittu = lannoitustasot_->checkedId();
    // checkedId is -1 when neither option is set, and that is passed on as no value.
    // LannoitustasonSana and LannoitustasonValinta have to undo each other, or the text set here
    // would turn the option the user just clicked into another.
    lblLannoitustaso->setText(plans::LannoitustasonSana(valittu >= 0 ? std::optional<int>(valittu) : std::nullopt));
}

void Kirjanpitoruutu::lblLannoitustaso_Change()
{
    const std::optional<int> valinta = plans::LannoitustasonValinta(lblLannoitustaso->text());
    if (valinta) {
        // The number is used as an index without a check, so LannoitustasonValinta may only give 0
        // or 1. A text that gives no choice goes on to clear both options, so the previous
        // parcel's level does not stay in sight.
        optLannoitustaso[std::size_t(*valinta)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one option set; clearing both needs it off for a moment.
    lannoitustasot_->setExclusive(false);
    for (QRadioButton* optio : optLannoitustaso)
        optio->setChecked(false);
    lannoitustasot_->setExclusive(true);
}

// The three copies end differently: the fertilisation copy is left in the rows, while the sowing
// and trace element copies are written at once with kirjoitaRivit.
void Kirjanpitoruutu::kytkeSuunnitelmasta()
{
    connect(lannoitussivu->cmdKirjanpLanSusta0, &QPushButton::clicked, this, [this] {
        suunnitelmasta(basSUUNNITELMA::HaeSuunnitelmasta);
        lannoitussivu->lblTasaus_Change();
    });
    connect(kylvosivu->cmdKirjanpLanSusta1, &QPushButton::clicked, this, [this] {
        // Two separate answers: luettu tells that the parcel check passed, siirretty that the
        // sowing data was really copied. siirretty stays false if the copy ends in an exception.
        bool siirretty = false;
        const bool luettu = suunnitelmasta([&](records::KirjanpitosivutMalli& m, const basSUUNNITELMA::Siirtolahde& l) {
            siirretty = basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(m, l, true, {}, false);
        });
        if (!luettu)
            return;
        // The usual tillage is the user's mark; the program only acts on it.
        if (siirretty && kylvosivu->chkTavallinen->isChecked() &&
            basSUUNNITELMA::TavanomainenMuokkausSopii(GLOBAL::state().LohkoTietue)) {
            // Sets the first choice in both tillage boxes. This has to come after suunnitelmasta,
            // which shows the rows and would overwrite the boxes, and before kirjoitaRivit, which
            // collects them into the rows and writes them.
            for (QComboBox* muokkaus : kylvosivu->cmbMuokkaus50)
                muokkaus->setCurrentIndex(0);
        }
        kirjoitaRivit("Tee kylvön kirjanpitomerkinnät.");
    });
    connect(kalkkisivu->cmdKirjanpLanSusta2, &QPushButton::clicked, this, [this] {
        if (suunnitelmasta(basSUUNNITELMA::SiirraHivenetKirjanpitoon))
            kirjoitaRivit("Siirrä tiedot suunnitelmasta kirjanpitoon");
    });
}

bool Kirjanpitoruutu::suunnitelmasta(
    const std::function<void(records::KirjanpitosivutMalli&, const basSUUNNITELMA::Siirtolahde&)>& tyo)
{
    // The check also reads the parcel and its plan again into the global state, so it must come
    // before lahde is put together below; otherwise the copy would use old data.
    if (!malli_ || !LueValitunLohkonSuunnitelma || !LueValitunLohkonSuunnitelma())
        return false;
    GLOBAL::State& tila = GLOBAL::state();
    const Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
    // lahde is a local built for this one command, and the work gets it by reference, so the work
    // must not keep it after returning.
    const basSUUNNITELMA::Siirtolahde lahde{
        tila.LohkoTietue, suunnitelmat, tila.LannoiteTaulukko, tila.Asetukset.YhteinenTietokanta, {}};
    komento([&](records::KirjanpitosivutMalli& m) { tyo(m, lahde); });
    // True means only that the check passed and the work was started; a work that needs to tell
    // its own result sets a captured variable.
    return true;
}

void Kirjanpitoruutu::kirjoitaRivit(const QString& konteksti)
{
    komento([&](records::KirjanpitosivutMalli& m) {
        // The reporting wrapper stands inside komento because komento catches exceptions without a
        // word: a failed write caught there would go unnoticed. komento also collects the fields
        // first, so what is written is what the pages show.
        plandb::ohjelmavirheella(konteksti, [&] {
            m.kirjoita();
            return true;
        });
    });
}
