/*
 * Asks which of five kinds of ledger data to carry over and returns the ticks as
 * records::Historiasiirrot. The position in chkValinta is the only link between a caption and its
 * answer.
 */
#include "plans/ui/frmKysySiirto.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmKysySiirto::frmKysySiirto(QWidget* parent)
    : QDialog(parent), lblOhje(new QLabel("Siirrä seuraavat kirjanpitotiedot historiatietoihin")),
      fraValinnat(new QGroupBox), cmdKaikki(new QPushButton("Kaikki")), cmdPeruuta(new QPushButton("Ei mitään")),
      cmdSiirra(new QPushButton(common::ui::kuvake("ico16OK"), "Jatka")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setProperty("ohjeTunnus", 4940); // a question of the new-plan wizard
    setWindowTitle("Siirrä viljelyhistoria");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // The order must match both valinnat and the members of Historiasiirrot: " Hivenlannoitus" at
    // index 3 becomes the fourth member. There must also be a caption for each box, since the loop
    // runs to the size of chkValinta.
    const char* otsikot[] = {" Lajiketiedot", " Lannoitetiedot", " Lannan käyttö", " Hivenlannoitus", " Kalkitus"};
    auto* valinnat = new QVBoxLayout(fraValinnat);
    for (int i = 0; i < int(chkValinta.size()); ++i) {
        chkValinta[i] = new QCheckBox(otsikot[i]);
        chkValinta[i]->setChecked(true);
        valinnat->addWidget(chkValinta[i]);
    }
    auto* merkinnat = new QHBoxLayout;
    merkinnat->addWidget(cmdKaikki);
    merkinnat->addWidget(cmdPeruuta);
    merkinnat->addStretch(1);
    valinnat->addLayout(merkinnat);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdSiirra);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblOhje);
    asettelu->addWidget(fraValinnat);
    asettelu->addLayout(painikkeet);
    cmdSiirra->setDefault(true);

    connect(cmdKaikki, &QPushButton::clicked, this, [this] { merkitseKaikki(true); });
    // Despite its name this button only clears the ticks; the window stays open until "Jatka" or
    // closing.
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] { merkitseKaikki(false); });
    connect(cmdSiirra, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    // Sized first, because the centring depends on the final size.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

void frmKysySiirto::merkitseKaikki(bool merkitty)
{
    for (QCheckBox* valinta : chkValinta)
        valinta->setChecked(merkitty);
}

records::Historiasiirrot frmKysySiirto::valinnat() const
{
    // Filled by position, so a member added or moved in the struct would silently shift the
    // answers.
    return {chkValinta[0]->isChecked(), chkValinta[1]->isChecked(), chkValinta[2]->isChecked(),
            chkValinta[3]->isChecked(), chkValinta[4]->isChecked()};
}

records::Historiasiirrot frmKysySiirto::KysyHistoriasiirrot(QWidget* parent)
{
    frmKysySiirto lomake(parent);
    // Closed without "Jatka" the history still goes over, with no ledger data in its memos.
    return lomake.exec() == QDialog::Accepted ? lomake.valinnat() : records::Historiasiirrot{};
}
