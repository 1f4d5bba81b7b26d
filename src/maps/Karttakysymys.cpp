/*
 * Puts one warning question together for the common presenter and turns its answer into a bool,
 * any answer but Yes being false.
 */
#include "maps/Karttakysymys.h"

#include "common/Presenter.h"
#include "maps/KartanOhjekokoelma.h"

namespace maps {

bool KysyVaroittaen(const QString& teksti, common::Answer vastaamatta, std::optional<qint32> ohje)
{
    common::Message kysymys;
    kysymys.text = teksti;
    kysymys.icon = common::Icon::Warning;
    kysymys.buttons = common::Buttons::YesNoDefaultNo;
    kysymys.unattended = vastaamatta;
    kysymys.helpContext = ohje;
    // The collection is set only along with a topic.
    if (ohje)
        kysymys.helpCollection = KartanOhjeKokoelma;
    return common::show(kysymys) == common::Answer::Yes;
}

} // namespace maps
