#!/usr/bin/env python3
"""Reads what a screen reader gets over AT-SPI from the running application:
presses the named elements in turn (their Press or Toggle action), then
prints every radio button, page tab, check box and list item on screen, and
every focusable filler, with its states (DUMP=1: every element)."""
import os, sys, time, warnings
import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi

# The bindings' names for the action interface change between versions.
warnings.simplefilter('ignore', DeprecationWarning)

def app(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a and name in (a.get_name() or '').lower():
            return a
    return None

def walk(node, depth=0):
    if node is None or depth > 80:
        return
    yield node
    try:
        n = node.get_child_count()
    except Exception:
        return
    for i in range(n):
        try:
            yield from walk(node.get_child_at_index(i), depth + 1)
        except Exception:
            pass

def states(node):
    s = node.get_state_set()
    out = []
    for st, label in [(Atspi.StateType.CHECKABLE, 'checkable'), (Atspi.StateType.CHECKED, 'checked'),
                      (Atspi.StateType.SELECTABLE, 'selectable'), (Atspi.StateType.SELECTED, 'selected'),
                      (Atspi.StateType.FOCUSABLE, 'focusable'), (Atspi.StateType.SHOWING, 'showing')]:
        if s.contains(st):
            out.append(label)
    return out

def press(root, name):
    for node in walk(root):
        if (node.get_name() or '') == name and 'showing' in states(node):
            act = node.get_action_iface()
            if act and act.get_n_actions() > 0:
                names = [act.get_action_name(i) for i in range(act.get_n_actions())]
                pick = next((i for i, n in enumerate(names) if n.lower() in ('press', 'toggle')), 0)
                print(f'# actions of {name!r}: {names}, doing {names[pick]!r}')
                act.do_action(pick)
                return True
    return False

def main():
    a = None
    for _ in range(60):
        a = app('lomvu')
        if a:
            break
        time.sleep(0.5)
    if not a:
        print('no app on the bus'); return 1
    time.sleep(2)
    for name in sys.argv[1:]:
        ok = press(a, name)
        print(f'# pressed {name!r}: {ok}')
        time.sleep(2)
    for node in walk(a):
        role = node.get_role_name()
        st = states(node)
        if 'showing' not in st:
            continue
        if os.environ.get('DUMP') or role in ('radio button', 'page tab', 'check box', 'list item') or (role == 'filler' and 'focusable' in st):
            print(f'{role:14} {node.get_name()!r:40} {" ".join(x for x in st if x != "showing")}')
    return 0

sys.exit(main())
