#pragma once

#include "common/Presenter.h"

#include <QString>

namespace bench {

// Stands in for the user while a benchmark runs: counts the boxes the core
// shows and keeps the first and the last text, shows none, and answers a
// question No (a box of OK and Cancel, Cancel), or Yes to everything when asked
// to. Installed for its lifetime.
class Viestit : public common::Presenter {
public:
    enum class Vastaus { Kielteinen, AinaKylla };

    explicit Viestit(Vastaus vastaus = Vastaus::Kielteinen) : vastaus_(vastaus), edellinen_(common::presenter())
    {
        common::setPresenter(this);
    }
    ~Viestit() override { common::setPresenter(edellinen_); }
    Viestit(const Viestit&) = delete;
    Viestit& operator=(const Viestit&) = delete;

    common::Answer show(const common::Message& viesti) override
    {
        if (viesteja++ == 0)
            ensimmainen = viesti.text;
        viimeinen = viesti.text;
        if (vastaus_ == Vastaus::AinaKylla)
            return common::Answer::Yes;
        switch (viesti.buttons) {
        case common::Buttons::Ok:
            return common::Answer::Ok;
        case common::Buttons::OkCancel:
        case common::Buttons::RetryCancel:
            return common::Answer::Cancel;
        default:
            return common::Answer::No;
        }
    }

    int viesteja = 0;
    QString ensimmainen;
    QString viimeinen;

private:
    Vastaus vastaus_;
    common::Presenter* edellinen_;
};

} // namespace bench
