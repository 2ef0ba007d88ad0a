#pragma once
// A control array: controls of one kind under one name, indexed as the form
// indexes them (LabelBUTTON(1..8), TextLASTNAME(0..9)); gaps are allowed.
// Handlers connected through on() receive the index first.

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace forms {

template <class T>
class ControlArray {
public:
    // Adds ctrl (owned by its Qt parent) under index, replacing nothing that is there.
    T* insert(int index, T* ctrl)
    {
        if (!ctrl || items_.count(index)) return ctrl;
        ctrl->setIndex(index);
        items_[index] = ctrl;
        for (const auto& bind : binders_) bind(index, ctrl);
        return ctrl;
    }
    // Creates a control under parent at index (the load of an array element).
    template <class... Args>
    T* add(int index, Args&&... args)
    {
        if (T* c = at(index)) return c;
        return insert(index, new T(std::forward<Args>(args)...));
    }

    // The control at index, or nullptr when there is none.
    T* at(int index) const
    {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }
    T* operator()(int index) const { return at(index); }
    T* operator[](int index) const { return at(index); }
    bool contains(int index) const { return at(index) != nullptr; }

    int count() const { return int(items_.size()); }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    std::vector<int> indices() const
    {
        std::vector<int> r;
        for (const auto& [i, c] : items_)
            if (c) r.push_back(i);
        return r;
    }

    // Connects signal of every element, present and future, to f(index, args...).
    template <class Signal, class F>
    void on(Signal signal, F f)
    {
        auto bind = [signal, f](int index, T* c) {
            QObject::connect(c, signal, c, [f, index](auto&&... args) { f(index, std::forward<decltype(args)>(args)...); });
        };
        for (const auto& [i, c] : items_)
            if (c) bind(i, c.data());
        binders_.push_back(bind);
    }

private:
    std::map<int, QPointer<T>> items_;
    std::vector<std::function<void(int, T*)>> binders_;
};

} // namespace forms
