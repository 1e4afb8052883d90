#include "table/RowSort.h"

#include "shared/Characters.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace jurix {
namespace {

// The exchange sort, step by step, is: with a scan position p and a high-water mark h, compare
// neighbours from p on; at the first pair out of order exchange it (the upper row goes down
// through the exchange buffer) and go on at p - 1, or at h when the pair was the first one;
// h is the highest position whose pair was found in order. Each time the scan finds a pair out
// of order, the lower row of the pair goes on rising, one exchange at a time, until the row
// above it is not greater or it is at the top: one "insertion". The rows it passes are those
// that go through the buffer.
//
// Here every insertion is one step on a sequence kept in a treap (a balanced tree ordered by
// position) whose nodes know the smallest key of their subtree and whether their subtree holds
// a pair out of order: finding the next such pair, the place where the rising row stops, moving
// it there and marking the rows it passed all take O(log n). Keys are ranks (equal texts, equal
// ranks), so comparing is cheap. A row's key changes at most once, when it first goes through
// the buffer and a name of more than 255 characters is cut; those rows are few and are found
// through a count kept in the tree.

constexpr int None = -1;

struct Node {
    int left = None;
    int right = None;
    std::uint32_t priority = 0;
    int size = 1;
    int key = 0;         // rank of the row's key as it is now
    int bufferedKey = 0; // rank of its key after the row went through the buffer
    bool buffered = false;
    bool pendingBuffer = false; // the whole subtree went through the buffer
    // Subtree summaries.
    int minKey = 0;
    int firstKey = 0;
    int lastKey = 0;
    bool hasDescent = false; // a neighbouring pair out of order
    int keyChanges = 0;      // rows whose key still changes once they go through the buffer
};

class ExchangeSorter {
public:
    ExchangeSorter(const std::vector<int>& keys, const std::vector<int>& bufferedKeys) {
        const std::size_t n = keys.size();
        m_nodes.resize(n);
        std::uint64_t state = 0x9E3779B97F4A7C15ULL;
        for (std::size_t i = 0; i < n; ++i) {
            Node& node = m_nodes[i];
            // A fixed generator: the shape of the tree, never the result, depends on it.
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            node.priority = static_cast<std::uint32_t>(state >> 32);
            node.key = keys[i];
            node.bufferedKey = bufferedKeys[i];
            update(static_cast<int>(i));
            m_root = merge(m_root, static_cast<int>(i));
        }
    }

    void run() {
        int scan = 0; // position of the upper row of the next pair to compare
        int highWater = 0;
        for (;;) {
            const int descent = firstDescentFrom(scan);
            if (descent == None) {
                return;
            }
            highWater = std::max(highWater, descent > scan ? descent - 1 : highWater);
            const int rising = descent + 1;
            const int stop = rightmostNotGreater(rising, keyAt(rising)) + 1;
            moveUp(rising, stop);
            scan = stop > 0 ? stop - 1 : highWater;
        }
    }

    // The rows in their final order, with whether each went through the buffer.
    void result(std::vector<int>& order, std::vector<bool>& buffered) {
        order.clear();
        buffered.assign(m_nodes.size(), false);
        collect(m_root, order, buffered);
    }

private:
    Node& at(int t) { return m_nodes[static_cast<std::size_t>(t)]; }
    int size(int t) { return t == None ? 0 : at(t).size; }

    void update(int t) {
        Node& node = at(t);
        node.size = 1;
        node.minKey = node.key;
        node.firstKey = node.key;
        node.lastKey = node.key;
        node.hasDescent = false;
        node.keyChanges = !node.buffered && node.key != node.bufferedKey ? 1 : 0;
        if (node.left != None) {
            const Node& l = at(node.left);
            node.size += l.size;
            node.minKey = std::min(node.minKey, l.minKey);
            node.firstKey = l.firstKey;
            node.hasDescent = l.hasDescent || l.lastKey > node.key;
            node.keyChanges += l.keyChanges;
        }
        if (node.right != None) {
            const Node& r = at(node.right);
            node.size += r.size;
            node.minKey = std::min(node.minKey, r.minKey);
            node.lastKey = r.lastKey;
            node.hasDescent = node.hasDescent || r.hasDescent || node.key > r.firstKey;
            node.keyChanges += r.keyChanges;
        }
    }

    // Marks a subtree as gone through the buffer; only done where no key changes any more.
    void markBuffered(int t) {
        if (t != None) {
            at(t).buffered = true;
            at(t).pendingBuffer = true;
        }
    }

    void push(int t) {
        Node& node = at(t);
        if (node.pendingBuffer) {
            markBuffered(node.left);
            markBuffered(node.right);
            node.pendingBuffer = false;
        }
    }

    int merge(int a, int b) {
        if (a == None) {
            return b;
        }
        if (b == None) {
            return a;
        }
        if (at(a).priority > at(b).priority) {
            push(a);
            at(a).right = merge(at(a).right, b);
            update(a);
            return a;
        }
        push(b);
        at(b).left = merge(a, at(b).left);
        update(b);
        return b;
    }

    // The first count rows go to first, the others to second.
    void split(int t, int count, int& first, int& second) {
        if (t == None) {
            first = second = None;
            return;
        }
        push(t);
        if (size(at(t).left) < count) {
            split(at(t).right, count - size(at(t).left) - 1, at(t).right, second);
            update(t);
            first = t;
        } else {
            split(at(t).left, count, first, at(t).left);
            update(t);
            second = t;
        }
    }

    int keyAt(int position) {
        int t = m_root;
        for (;;) {
            const int leftSize = size(at(t).left);
            if (position < leftSize) {
                t = at(t).left;
            } else if (position == leftSize) {
                return at(t).key;
            } else {
                position -= leftSize + 1;
                t = at(t).right;
            }
        }
    }

    // The upper row's position of the first pair out of order whose upper row is at from or
    // later, within the subtree t whose first row is at position base; None when there is none.
    // Subtrees that lie wholly before from are skipped, the others answer from their summary.
    int firstDescent(int t, int base, int from) {
        if (t == None || base + size(t) - 2 < from || (base >= from && !at(t).hasDescent)) {
            return None;
        }
        const Node& node = at(t);
        const int position = base + size(node.left);
        const int inLeft = firstDescent(node.left, base, from);
        if (inLeft != None) {
            return inLeft;
        }
        if (node.left != None && position - 1 >= from && at(node.left).lastKey > node.key) {
            return position - 1;
        }
        if (node.right != None && position >= from && node.key > at(node.right).firstKey) {
            return position;
        }
        return firstDescent(node.right, position + 1, from);
    }

    int firstDescentFrom(int from) { return firstDescent(m_root, 0, from); }

    // The position of the last row before end with a key of at most key, within the subtree t
    // whose first row is at position base; None when there is none.
    int rightmostNotGreater(int t, int base, int end, int key) {
        if (t == None || base >= end || at(t).minKey > key) {
            return None;
        }
        const Node& node = at(t);
        const int position = base + size(node.left);
        const int inRight = rightmostNotGreater(node.right, position + 1, end, key);
        if (inRight != None) {
            return inRight;
        }
        if (position < end && node.key <= key) {
            return position;
        }
        return rightmostNotGreater(node.left, base, end, key);
    }

    int rightmostNotGreater(int end, int key) { return rightmostNotGreater(m_root, 0, end, key); }

    // The row at from rises to position to; the rows it passes go through the buffer.
    void moveUp(int from, int to) {
        int head = None;
        int passed = None;
        int rising = None;
        int tail = None;
        split(m_root, to, head, tail);
        split(tail, from - to, passed, tail);
        split(tail, 1, rising, tail);
        passed = passThroughBuffer(passed);
        m_root = merge(merge(head, rising), merge(passed, tail));
    }

    int passThroughBuffer(int t) {
        while (t != None && at(t).keyChanges > 0) {
            applyOneKeyChange(t);
        }
        markBuffered(t);
        return t;
    }

    // Finds a row of the subtree whose key changes, gives it its buffered key and updates the
    // summaries on the way back.
    void applyOneKeyChange(int t) {
        push(t);
        Node& node = at(t);
        if (node.left != None && at(node.left).keyChanges > 0) {
            applyOneKeyChange(node.left);
        } else if (!node.buffered && node.key != node.bufferedKey) {
            node.key = node.bufferedKey;
            node.buffered = true;
        } else {
            applyOneKeyChange(node.right);
        }
        update(t);
    }

    void collect(int t, std::vector<int>& order, std::vector<bool>& buffered) {
        if (t == None) {
            return;
        }
        push(t);
        collect(at(t).left, order, buffered);
        order.push_back(t);
        buffered[static_cast<std::size_t>(t)] = at(t).buffered;
        collect(at(t).right, order, buffered);
    }

    std::vector<Node> m_nodes;
    int m_root = None;
};

// Ranks of the texts: equal texts get equal ranks, and ranks compare as the texts do.
std::vector<int> ranksOf(const std::vector<std::u16string>& texts) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return texts[static_cast<std::size_t>(a)] < texts[static_cast<std::size_t>(b)];
    });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto index = static_cast<std::size_t>(order[i]);
        if (i > 0 && texts[index] != texts[static_cast<std::size_t>(order[i - 1])]) {
            ++rank;
        }
        ranks[index] = rank;
    }
    return ranks;
}

// A cell as it comes out of the exchange buffer: its first 255 characters.
std::u16string throughBuffer(std::u16string_view cell) {
    return std::u16string(firstCharacters(cell, CellCharacters));
}

std::u16string clubPartOfKey(const std::u16string& club) {
    std::u16string kept = throughBuffer(club);
    if (kept.empty() || kept.front() < u' ') {
        return u" ";
    }
    return kept;
}

} // namespace

std::u16string sortKey(const TableRow& row) {
    return clubPartOfKey(row[col::Verein]) + row[col::Familienname] + row[col::Vorname];
}

void sortRows(JudgeTable& table) {
    const int count = table.dataRowCount();
    if (count < 2) {
        return;
    }
    // Every row's key now and, where the buffer cuts a name, after it.
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    std::vector<bool> keyChanges(static_cast<std::size_t>(count), false);
    for (int r = 1; r <= count; ++r) {
        const TableRow& row = table.row(r);
        const std::u16string club = clubPartOfKey(row[col::Verein]);
        texts.push_back(club + row[col::Familienname] + row[col::Vorname]);
        if (!fitsCharacters(row[col::Familienname], CellCharacters) ||
            !fitsCharacters(row[col::Vorname], CellCharacters)) {
            keyChanges[static_cast<std::size_t>(r - 1)] = true;
            texts.push_back(club + throughBuffer(row[col::Familienname]) +
                            throughBuffer(row[col::Vorname]));
        }
    }
    const std::vector<int> ranks = ranksOf(texts);
    std::vector<int> keys;
    std::vector<int> bufferedKeys;
    keys.reserve(static_cast<std::size_t>(count));
    bufferedKeys.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0, text = 0; i < keyChanges.size(); ++i, ++text) {
        keys.push_back(ranks[text]);
        if (keyChanges[i]) {
            ++text;
        }
        bufferedKeys.push_back(ranks[text]);
    }

    ExchangeSorter sorter(keys, bufferedKeys);
    sorter.run();
    std::vector<int> order;
    std::vector<bool> buffered;
    sorter.result(order, buffered);

    std::vector<TableRow> rows(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
        JudgeTable::moveCells(rows[static_cast<std::size_t>(r - 1)], table.row(r));
    }
    for (std::size_t position = 0; position < order.size(); ++position) {
        const auto from = static_cast<std::size_t>(order[position]);
        TableRow& target = table.row(static_cast<int>(position) + 1);
        JudgeTable::moveCells(target, rows[from]);
        if (buffered[from]) {
            for (std::size_t c = 1; c < ColumnCount; ++c) {
                if (!fitsCharacters(target[c], CellCharacters)) {
                    target[c] = throughBuffer(target[c]);
                }
            }
        }
    }
}

} // namespace jurix
