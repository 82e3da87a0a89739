#!/usr/bin/env python3
"""A simple seat program for TambHearts: it ducks every trick it can.

It reads the game's lines on standard input and answers "pass" and "play" on standard output
(see docs/seat-protocol.md). Standard library only.

Passing: the Queen, King and Ace of Spades first, then its highest cards.
Following: the highest card that does not win the trick so far, else its lowest; when it plays
last to a trick without points, its highest card, unless that is the Queen of Spades.
Void in the suit led: the Queen of Spades, then its highest heart, then its highest card.
Leading: its lowest legal card.
"""
import sys

RANKS = "23456789TJQKA"
QUEEN_OF_SPADES = "QS"


def rank(card):
    return RANKS.index(card[0])


def suit(card):
    return card[1]


def highest(cards):
    return max(cards, key=rank)


def lowest(cards):
    return min(cards, key=rank)


def is_point_card(card):
    return suit(card) == "H" or card == QUEEN_OF_SPADES


class Ducker:
    def __init__(self):
        self.hand = []
        self.trick = []  # the cards played to the trick so far, in order

    def choose_pass(self, count):
        left = list(self.hand)
        chosen = []
        for card in ("QS", "KS", "AS"):
            if card in left and len(chosen) < count:
                chosen.append(card)
                left.remove(card)
        while len(chosen) < count and left:
            card = highest(left)
            chosen.append(card)
            left.remove(card)
        return chosen

    def choose_play(self, legal):
        if not self.trick:
            return lowest(legal)
        led = suit(self.trick[0])
        following = [c for c in legal if suit(c) == led]
        if following:
            top = max(rank(c) for c in self.trick if suit(c) == led)
            if len(self.trick) == 3 and not any(is_point_card(c) for c in self.trick):
                best = highest(following)
                if best != QUEEN_OF_SPADES:
                    return best
                others = [c for c in following if c != QUEEN_OF_SPADES]
                return highest(others) if others else best
            under = [c for c in following if rank(c) < top]
            return highest(under) if under else lowest(following)
        if QUEEN_OF_SPADES in legal:
            return QUEEN_OF_SPADES
        hearts = [c for c in legal if suit(c) == "H"]
        if hearts:
            return highest(hearts)
        return highest(legal)

    def handle(self, words):
        """Answers the line, or None when the line asks nothing."""
        kind, args = words[0], words[1:]
        if kind == "hand":
            self.hand = list(args)
            self.trick = []
        elif kind == "passed":
            for card in args:
                if card in self.hand:
                    self.hand.remove(card)
        elif kind == "received":
            self.hand.extend(args)
        elif kind == "played":
            card = args[1]
            self.trick.append(card)
            if card in self.hand:
                self.hand.remove(card)
        elif kind == "trick":
            self.trick = []
        elif kind == "pass":
            return " ".join(self.choose_pass(int(args[1])))
        elif kind == "play":
            return self.choose_play(args)
        return None


def main():
    player = Ducker()
    try:
        for line in sys.stdin:
            words = line.split()
            if not words:
                continue
            answer = player.handle(words)
            if answer is not None:
                sys.stdout.write(answer + "\n")
                sys.stdout.flush()
    except (BrokenPipeError, ConnectionResetError):
        pass  # the game has ended the conversation


if __name__ == "__main__":
    main()
