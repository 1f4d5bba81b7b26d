/*
 * Moves texts between the widgets and LantamaaraMalli, which does the calculating. An action first
 * calls keraa() to copy the fields into the model, then one model method, and then, if the window
 * stays in use, nayta() to write the model's texts back. Without the first step nayta() would
 * replace what the user has just typed with older texts. Leaving an animal count or the season
 * length runs the same round through the event filter. The printout has the model store its rows
 * in the plan and then previews a report over that same file.
 */
#include "manure/ui/frmLantamaara.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ohje.h"
#include "common/ui/PdfTallennus.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportRunner.h"
#include "state/GLOBAL.h"

#include "common/ui/LineEditFilters.h"
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

frmLantamaara::frmLantamaara(QWidget* parent)
    : QDialog(parent), txtSisaruokintakausi(new QLineEdit), txtSumma(new QLineEdit), lblSelite(new QLabel),
      cmdLaske(new QPushButton("Laske")), cmdSiirra(new QPushButton("Siirrä")), cmdTulosta(new QPushButton("Tulosta")),
      cmdPeruuta(new QPushButton("Peruuta")), cmdOhje(new QPushButton("Ohje"))
{
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowTitle("Arvioi lantamäärä");
    luoAsettelu();
    connect(cmdLaske, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.Laske();
        nayta();
    });
    // hide() ends a running exec() without an accepted result, so the caller tells a transfer from
    // a cancel by pubKumpiPainike(), not by the dialog's result code.
    connect(cmdSiirra, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.Siirra();
        hide();
    });
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] {
        malli_.Peruuta();
        reject();
    });
    connect(cmdTulosta, &QPushButton::clicked, this, &frmLantamaara::cmdTulosta_Click);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    // setChecked() does not emit clicked, so this marks the first button without running
    // optLantalaji_Click(); the red frame follows the model's own lantalaji().
    optLantalaji[0]->setChecked(true);
    nayta();
}

void frmLantamaara::luoAsettelu()
{
    auto* asettelu = new QVBoxLayout(this);
    auto* taulukko = new QGridLayout;
    taulukko->setHorizontalSpacing(0);
    taulukko->addWidget(new QLabel("Eläimiä"), 0, 1);
    // Grid columns: 0 the animal, 1 its count, 2 to 5 the manure types (laji 3 lands in 2 + 3 = 5)
    // and 6 the row total. Row 0 holds the headings, so animal rivi stands on grid row rivi + 1.
    for (int laji = 0; laji < 4; ++laji) {
        optLantalaji[laji] = new QRadioButton(LantamaaraMalli::LantalajinNimi(laji));
        taulukko->addWidget(optLantalaji[laji], 0, 2 + laji);
        kehykset_[laji] = new QFrame;
        // The frame spans the whole column, heading included, and is added after the radio button,
        // so it lies over it. Letting mouse events through keeps the button clickable.
        kehykset_[laji]->setAttribute(Qt::WA_TransparentForMouseEvents);
        taulukko->addWidget(kehykset_[laji], 0, 2 + laji, LantamaaraMalli::Elainlajeja + 1, 1);
        connect(optLantalaji[laji], &QRadioButton::clicked, this, [this, laji] { optLantalaji_Click(laji); });
    }
    taulukko->addWidget(new QLabel("Yhteensä m3"), 0, 6);
    for (int rivi = 0; rivi < LantamaaraMalli::Elainlajeja; ++rivi) {
        auto* lblElainlaji = new QLabel(LantamaaraMalli::Elainlaji(rivi));
        lblElainlaji->setObjectName(QString("lblElainlaji%1").arg(rivi));
        taulukko->addWidget(lblElainlaji, rivi + 1, 0);
        txtElainmaara[rivi] = new QLineEdit;
        txtElainmaara[rivi]->setMaximumWidth(80);
        common::ui::asennaSuodatin(txtElainmaara[rivi], common::kokonaisluku(6, 999999));
        txtElainmaara[rivi]->installEventFilter(this);
        taulukko->addWidget(txtElainmaara[rivi], rivi + 1, 1);
        for (int laji = 0; laji < 4; ++laji) {
            auto* luku = new QLabel(LantamaaraMalli::Taulukkoluku(rivi, laji));
            luku->setAlignment(Qt::AlignCenter);
            luku->setMinimumWidth(110);
            taulukko->addWidget(luku, rivi + 1, 2 + laji);
        }
        lblYhteensa[rivi] = new QLabel;
        lblYhteensa[rivi]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        taulukko->addWidget(lblYhteensa[rivi], rivi + 1, 6);
    }
    asettelu->addLayout(taulukko);

    auto* alaosa = new QGridLayout;
    alaosa->addWidget(new QLabel("Sisäruokintakauden pituus (0-12kk)"), 0, 0);
    txtSisaruokintakausi->setMaximumWidth(60);
    common::ui::asennaSuodatin(txtSisaruokintakausi, common::desimaali(4, 12));
    txtSisaruokintakausi->installEventFilter(this);
    alaosa->addWidget(txtSisaruokintakausi, 0, 1);
    alaosa->addWidget(lblSelite, 1, 0);
    txtSumma->setMaximumWidth(100);
    // The total has no event filter: a figure typed here reaches the model at the next keraa(),
    // for instance the one in "Siirrä".
    common::ui::asennaSuodatin(txtSumma, common::kokonaisluku(7, 9999999));
    alaosa->addWidget(txtSumma, 1, 1);
    asettelu->addLayout(alaosa);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* painike : {cmdLaske, cmdSiirra, cmdTulosta, cmdPeruuta, cmdOhje})
        painikkeet->addWidget(painike);
    asettelu->addLayout(painikkeet);
}

void frmLantamaara::Nollaa()
{
    // The field is cleared along with the model's text, because the next keraa() copies the field
    // into the model and would bring the old total back.
    txtSumma->clear();
    malli_.txtSumma.clear();
    malli_.Peruuta();
}

void frmLantamaara::keraa()
{
    for (int rivi = 0; rivi < LantamaaraMalli::Elainlajeja; ++rivi)
        malli_.txtElainmaara[rivi] = txtElainmaara[rivi]->text();
    malli_.txtSisaruokintakausi = txtSisaruokintakausi->text();
    malli_.txtSumma = txtSumma->text();
}

void frmLantamaara::nayta()
{
    for (int rivi = 0; rivi < LantamaaraMalli::Elainlajeja; ++rivi) {
        txtElainmaara[rivi]->setText(malli_.txtElainmaara[rivi]);
        lblYhteensa[rivi]->setText(malli_.lblYhteensa[rivi]);
    }
    txtSisaruokintakausi->setText(malli_.txtSisaruokintakausi);
    txtSumma->setText(malli_.txtSumma);
    lblSelite->setText(malli_.lblSelite);
    // The chosen column is framed in red, 2 wide; the others in black, 1 wide.
    for (int laji = 0; laji < 4; ++laji) {
        const bool valittu = laji == malli_.lantalaji();
        kehykset_[laji]->setStyleSheet(valittu ? "QFrame { border: 2px solid red; }"
                                               : "QFrame { border: 1px solid black; }");
    }
}

bool frmLantamaara::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Only the season box and the animal boxes have this filter installed. The event is then
    // passed on, so the box still does its own focus handling.
    if (tapahtuma->type() == QEvent::FocusOut) {
        keraa();
        if (kohde == txtSisaruokintakausi) {
            malli_.PoistuSisaruokintakaudesta();
            nayta();
        } else {
            for (int rivi = 0; rivi < LantamaaraMalli::Elainlajeja; ++rivi) {
                if (kohde == txtElainmaara[rivi]) {
                    malli_.PoistuElainmaarasta(rivi);
                    nayta();
                }
            }
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmLantamaara::optLantalaji_Click(int lantalaji)
{
    keraa();
    malli_.ValitseLantalaji(lantalaji);
    nayta();
}

void frmLantamaara::cmdTulosta_Click()
{
    keraa();
    // pubDBPolku_ must have been set with setPubDBPolku() before this. When the model reports that
    // the rows were not stored, no preview opens.
    if (!malli_.TallennaTulosterivit(pubDBPolku_))
        return;
    report1.dataFile = pubDBPolku_;
    // The folder and "raportitA10/" are joined without a separator, so Ohjelmakansio has to end
    // with one.
    report1.reportFile = GLOBAL::state().Asetukset.Ohjelmakansio + "raportitA10/" + "arviolanta_m3_A10.rpt";
    report1.destination = platform::report::Report::Window;
    // Falls back to the primary screen when the window has none, and to an empty size when there
    // is no screen at all.
    const QScreen* naytto = screen() ? screen() : QGuiApplication::primaryScreen();
    report1.windowRect = QRect(QPoint(0, 0), naytto ? naytto->size() : QSize());
    report1.windowTitle = "Lantamäärien tuloste";
    // Only the report engine's own errors become a message here; any other exception passes on to
    // the caller.
    try {
        platform::report::ui::run(report1, this, platform::report::ui::PreviewWindow::Maximised,
                                  common::ui::raportinPdfTallennus());
    } catch (const platform::report::Error& virhe) {
        PERUS::NaytaVirheilmoitus("Lantamäärien arvio", virhe.description(), virhe.number());
    }
}
