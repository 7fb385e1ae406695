#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace kivra {

class Node;

/// A named piece of behaviour that a node carries.
class Component : public Ref {
public:
    explicit Component(std::string name) : name_(std::move(name)) {}

    virtual bool init() { return true; }

    const std::string& getName() const { return name_; }
    /// Null until a node takes the component, and once that node is gone.
    Node* getOwner() const { return owner_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Node;

    std::string name_;
    Node* owner_ = nullptr;
    bool enabled_ = true;
};

}  // namespace kivra
