// The item texts of a list control, as its Items property.
#pragma once

#include <QString>

namespace plat {

// Items of `Owner`, which keeps the texts itself in its Qt view and gives them through its private
// AddItem, ItemCount and ItemText.
template <class Owner>
class TItems {
public:
    void Add(const QString& text) { owner_->AddItem(text); }
    int Count() const { return owner_->ItemCount(); }
    QString operator[](int index) const { return owner_->ItemText(index); }

private:
    friend Owner;
    explicit TItems(Owner* owner) : owner_(owner) {}
    Owner* owner_;
};

}  // namespace plat
