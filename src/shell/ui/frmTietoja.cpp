/*
 * Builds the about dialog from the program's name and version and the seller's details that
 * LueMyyjatiedot reads, then sizes and centres it. The constructor does all the set-up, and the
 * home page decides both a text line and whether the browse button shows. Afterwards only
 * eventFilter has work to do: it swaps two picture labels that share one place in the layout,
 * keeping one of them hidden at a time.
 */
#include "shell/ui/frmTietoja.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmTietoja::frmTietoja(QWidget* parent)
    : QDialog(parent), Picture1(new QLabel), imgAiti(new QLabel), lblOhjelma(new QLabel), lblVersionumero(new QLabel),
      lblVastuu(new QLabel), cmdSelaa(new QPushButton("Selaa")), cmdSulje(new QPushButton("Sulje"))
{
    setProperty("ohjeTunnus", PERUS::YleinenOhjeaihe); // the main window's page tells of it
    setWindowTitle("Tietoja");
    QString nimi, katuosoite, postiosoite, puhelin, sahkoposti;
    // Fills the five local strings and the member kotisivu_ by reference; the address is trimmed
    // further down, before it is tested.
    basTIEDOSTOT::LueMyyjatiedot(nimi, katuosoite, postiosoite, puhelin, sahkoposti, kotisivu_);

    Picture1->setPixmap(common::ui::kuva("imgKuva"));
    imgAiti->setPixmap(common::ui::kuva("imgAiti"));
    // Hidden explicitly, so that showing the dialog does not bring it up along with the other
    // children.
    imgAiti->hide();
    Picture1->installEventFilter(this);
    imgAiti->installEventFilter(this);

    lblOhjelma->setText(common::ohjelmanNimi() + "  " + " lannoitussuunnittelu  ");
    QFont iso = lblOhjelma->font();
    // Scales the dialog's own font, so the title follows the user's settings: 10 points become 15.
    iso.setPointSizeF(iso.pointSizeF() * 1.5);
    iso.setBold(true);
    lblOhjelma->setFont(iso);
    lblVersionumero->setText("Versionumero: " + common::versioteksti() + " (karttaversio)");
    lblVastuu->setText("Ohjelman toimittaja ja valmistaja eivät ole vastuussa mistään  vahingosta joka ohjelman "
                       "käytöstä aiheutuu. Kaikissa tapauksissa vastuu rajoittuu enintään ohjelman hintaan.");
    lblVastuu->setWordWrap(true);
    lblVastuu->setAlignment(Qt::AlignHCenter);
    // A wrapping label has no natural width and could end up narrow and tall. 5400 twips are 3.75
    // inches, or 360 pixels at 96 dpi.
    lblVastuu->setMinimumWidth(common::ui::twipseistaPikseleiksi(5400));

    kotisivu_ = kotisivu_.trimmed();
    QStringList valmistajanRivit{"Valmistaja: " + nimi};
    // Without an address there is no line for it and nothing to browse.
    if (!kotisivu_.isEmpty())
        valmistajanRivit << "Kotisivu: " + kotisivu_;
    valmistajanRivit << "Sähköposti: " + sahkoposti << "Käytön neuvonta: " + puhelin << "Oikeudet: " + nimi;
    auto* valmistaja = new QLabel(valmistajanRivit.join('\n'));

    cmdSulje->setIcon(common::ui::kuvake("ico16OK"));
    cmdSulje->setDefault(true);
    // Tests the trimmed address, so one made of spaces alone hides the button just as it leaves
    // out the line.
    cmdSelaa->setVisible(!kotisivu_.isEmpty());
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSelaa, &QPushButton::clicked, this, [this] { PERUS::AvaaKotisivu(this); });

    auto* logo = new QHBoxLayout;
    logo->addStretch();
    logo->addWidget(Picture1);
    logo->addWidget(imgAiti);
    logo->addStretch();
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSelaa);
    painikkeet->addWidget(cmdSulje);
    painikkeet->addStretch();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(logo);
    asettelu->addWidget(lblOhjelma, 0, Qt::AlignHCenter);
    asettelu->addWidget(lblVersionumero, 0, Qt::AlignHCenter);
    asettelu->addWidget(lblVastuu, 0, Qt::AlignHCenter);
    asettelu->addWidget(valmistaja);
    asettelu->addLayout(painikkeet);
    // The size has to be settled before centring, which depends on it; both come after the layout
    // is complete.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

bool frmTietoja::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Shift and the right button on the logo show the other picture while held.
    if (kohde == Picture1 && tapahtuma->type() == QEvent::MouseButtonPress) {
        const auto* hiiri = static_cast<QMouseEvent*>(tapahtuma);
        if (hiiri->button() == Qt::RightButton && (hiiri->modifiers() & Qt::ShiftModifier)) {
            Picture1->hide();
            imgAiti->show();
            // The button went down on Picture1, which is now hidden. The grab makes the release
            // come to imgAiti even when the pointer has moved off it; otherwise the second picture
            // could stay up.
            imgAiti->grabMouse();
            return true;
        }
    }
    // Only the release of the right button ends the swap. The grab is given up first, since while
    // it lasts the label would take the mouse input meant for the other widgets.
    if (kohde == imgAiti && tapahtuma->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(tapahtuma)->button() == Qt::RightButton) {
        imgAiti->releaseMouse();
        imgAiti->hide();
        Picture1->show();
        return true;
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}
