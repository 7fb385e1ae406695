/*
 * Creates scene nodes from class names by looking up a plain function pointer in a map. The
 * constructor fills the map with the engine's own classes, and registerClass adds to it or
 * replaces entries, so a class must be registered before a file that names it is loaded.
 */
#include "engine/loader/ObjectFactory.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace kivra {
namespace {

// Gives every class a function of the same type, returning its base Node, so that all fit one map.
template <class T>
Node* createNode() {
    return create<T>();
}

}  // namespace

ObjectFactory::ObjectFactory()
    : creators_{
          {"Node", createNode<Node>},
          {"Layer", createNode<Layer>},
          {"Sprite", createNode<Sprite>},
          {"Widget", createNode<ui::Widget>},
          {"ImageView", createNode<ui::ImageView>},
          {"Text", createNode<ui::Text>},
          {"Button", createNode<ui::Button>},
          {"TextField", createNode<ui::TextField>},
          {"EditBox", createNode<ui::EditBox>},
          {"Layout", createNode<ui::Layout>},
          {"ScrollView", createNode<ui::ScrollView>},
          {"ListView", createNode<ui::ListView>},
      } {}

void ObjectFactory::registerClass(std::string name, Creator creator) {
    creators_.insert_or_assign(std::move(name), creator);
}

Node* ObjectFactory::createObject(std::string_view name) const {
    // The map's transparent comparison accepts a string_view without building a string.
    const auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : found->second();
}

ObjectFactory& objectFactory() {
    // Built on first use, so code that registers classes during static initialisation finds it
    // ready.
    static ObjectFactory factory;
    return factory;
}

}  // namespace kivra
