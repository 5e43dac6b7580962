/*
 * Declares a builder with one public entry, Build, which creates a short-lived instance and runs
 * the private passes over the elements: Make, Bind, Place and Finish, in that order.
 */
#pragma once

#include <memory>

#include "engine/layout/Binder.h"

/// Makes the nodes of one expanded layout, binds its classes and places it.
class LayoutBuilder {
public:
    static Node& Build(std::shared_ptr<const SourceElement> layout, Node& parent);

private:
    explicit LayoutBuilder(std::shared_ptr<const SourceElement> layout) : m_hLayout(std::move(layout)) {}

    void Make(LayoutElement& element);
    void MakeNode(LayoutElement& element, Node& parent);
    static void ReadSharedAttributes(LayoutElement& element);
    static void AttachClasses(LayoutElement& element);
    static void Bind(LayoutElement& element, Binder::Offers& outer);
    static void Place(LayoutBox& root, Node& parent);
    static void RefuseTwins(const LayoutElement& element);
    static void Finish(LayoutElement& element);

    // Ownership is shared with the boxes made from it, so the elements outlive the builder.
    std::shared_ptr<const SourceElement> m_hLayout;
};
