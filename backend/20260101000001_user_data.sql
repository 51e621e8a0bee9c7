-- One synchronised document per user and key ("gear", "progress", "settings", "shoots").
-- Clients upsert on (user_id, key) and read their rows without a filter:
-- row-level security limits every statement to the caller's own rows.

create table if not exists public.user_data (
    id bigint generated always as identity primary key,
    user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
    key text not null check (char_length(key) between 1 and 64),
    value jsonb not null,
    updated_at timestamptz not null default clock_timestamp(),
    constraint user_data_user_id_key_key unique (user_id, key)
);

-- The server decides the update time, so that every write gets a new one.
create or replace function public.user_data_touch()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
    new.updated_at := clock_timestamp();
    return new;
end;
$$;

drop trigger if exists user_data_touch on public.user_data;
create trigger user_data_touch
    before insert or update on public.user_data
    for each row execute function public.user_data_touch();

alter table public.user_data enable row level security;

drop policy if exists "user_data: read own rows" on public.user_data;
create policy "user_data: read own rows" on public.user_data
    for select to authenticated
    using (user_id = (select auth.uid()));

drop policy if exists "user_data: add own rows" on public.user_data;
create policy "user_data: add own rows" on public.user_data
    for insert to authenticated
    with check (user_id = (select auth.uid()));

drop policy if exists "user_data: change own rows" on public.user_data;
create policy "user_data: change own rows" on public.user_data
    for update to authenticated
    using (user_id = (select auth.uid()))
    with check (user_id = (select auth.uid()));

drop policy if exists "user_data: remove own rows" on public.user_data;
create policy "user_data: remove own rows" on public.user_data
    for delete to authenticated
    using (user_id = (select auth.uid()));

-- Signed-out clients have no business with this table.
revoke all on table public.user_data from anon;
revoke all on function public.user_data_touch() from public, anon, authenticated;
grant select, insert, update, delete on table public.user_data to authenticated;
