#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kivra {

class Node;

/// Makes nodes by the name of their class, for scene files. It knows the engine's own from the start.
class ObjectFactory {
public:
    using Creator = Node* (*)();

    ObjectFactory();

    /// Replaces any class of that name.
    void registerClass(std::string name, Creator creator);
    /// A node that lives to the end of the frame; null for an unknown name.
    Node* createObject(std::string_view name) const;

private:
    std::map<std::string, Creator, std::less<>> creators_;
};

/// The process's factory.
ObjectFactory& objectFactory();

}  // namespace kivra
